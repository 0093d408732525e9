// The fight visualization: the backend's playback script of a fight, round by round, with the
// players' final state. It comes inside five backend messages and, for the scripted intro fight,
// from a resource file. Every field is optional; the defaults are those named below. Bad data is
// logged and read as absent, never thrown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qvlib/value.h"

namespace game::fight {

// A card slot (`id` 1 to 5) of player `pid` (1 the local player, 2 the opponent), or the player
// itself without an `id`. Ids are the deck's own: the view mirrors player 2's row when drawing.
struct TargetRef {
    int pid = 0;
    std::optional<int> id;
    bool operator==(const TargetRef&) const = default;
};

// One tween of a moved object. Only the display properties of `properties` are tweened; with
// `cardId` the object moves onto that target (replacing x and y) and turns to face it.
struct TransitionEntry {
    static constexpr std::array<const char*, 6> properties = {"x", "y", "xScale", "yScale", "alpha", "rotation"};
    std::vector<std::pair<std::string, double>> to;
    std::optional<double> time;
    std::optional<double> delay;
    std::string transition;
    std::optional<TargetRef> cardId;
    std::string direction;
    bool delta = false;

    std::optional<double> value(const std::string& property) const;
    void set(const std::string& property, double value);
};

struct Instruction {
    // "sound", "animation", "card", "text", "attribChange"; anything else is skipped when run.
    std::string type;
    std::optional<double> delay;
    std::optional<TargetRef> cardId;
    std::vector<TransitionEntry> transitions;
    std::optional<double> duration;
    bool relativeToTemplate = false;
    // "animation"
    std::string animationId;
    bool relativeToPlayerPortrait = false;
    std::optional<double> speed;
    std::optional<double> rotation;
    bool horizontalMirrored = false;
    // "text"
    std::string text;
    std::string style;
    // "attribChange"
    std::string attribSetter;
    std::optional<double> newAttrib;
    // The instruction as it came, for the log.
    Value source;
};

struct Round {
    std::vector<Instruction> instructions;
    // Ms from this round's start to the next one's (or to the end after the last).
    double time = 0;
};
using Visualization = std::vector<Round>;

struct CardEnd {
    double hp = 0;
    double attack = 0;
};
struct PlayerEnd {
    double hp = 0;
    // Index k − 1 is slot k; none where the slot holds no card at the end.
    std::array<std::optional<CardEnd>, 5> cards;
};
using FinalState = std::array<PlayerEnd, 2>;

// What one carrier holds; an absent part keeps what the view already has.
struct Playback {
    std::optional<Visualization> visualization;
    std::optional<FinalState> finalState;
};

std::optional<TargetRef> parseTarget(const Value& reference);
TransitionEntry parseTransition(const Value& entry);
Instruction parseInstruction(const Value& instruction);
// A value that is no list is logged and gives no rounds.
Visualization parseVisualization(const Value& rounds);
// Cards by slot: a list (element n − 1 is slot n, null for none) or a record keyed "1" to "5".
std::optional<FinalState> parseFinalState(const Value& state);
// The playback of a backend message by its `_type` ("bossresult", "fightenemy", "league_fight",
// "fight_replay", "fight_simulation"); another type is logged and gives nothing. An arena or
// league answer's top-level `visualization` and `finalState` replace those of its `fightresult`.
Playback fromMessage(const Value& message);
// The intro fight's document: `visualized` and `finalState`.
Playback fromIntroScript(const Value& document);

// The intro fight's file of the skin: "assets_kestrune/scripts/script_intro_fight.json", or
// "assets/scripts/script_intro_fight.json" in the other skin.
const char* introScriptPath(bool kestruneSkin);
// The intro fight's document from the resources; none (logged) when the file is missing or no
// JSON record.
std::optional<Value> readIntroScript();

}  // namespace game::fight
