/*
 * Parses fight playback scripts into rounds of typed instructions and the final state of both
 * players. fromMessage and fromIntroScript choose the record and the key that hold the script, and
 * playbackOf passes the values down through rounds, instructions, transitions and targets. A
 * malformed part becomes an empty or absent one instead of ending the parse, so its neighbours are
 * still read. For the intro fight, readIntroScript loads the document that fromIntroScript takes.
 */
#include "game/fight/visualization.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "kestrune.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace game::fight {

namespace {

using qvlib::member;
using qvlib::numberField;
using qvlib::stringField;

const qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("FIGHT"); }

// Only a JSON boolean can switch a flag on; the number 1 or the text "true" reads as false.
bool flag(const Value& record, const char* key) {
    const Value& field = member(record, key);
    return field.is_boolean() && field.get<bool>();
}

bool isProperty(std::string_view key) {
    // The key is a string_view, so the search compares the characters and not the pointers stored
    // in the array.
    return std::ranges::find(TransitionEntry::properties, key) != TransitionEntry::properties.end();
}

// The keys of a transition entry that are no tweened property.
bool isControlKey(std::string_view key) {
    return key == "time" || key == "delay" || key == "transition" || key == "cardId" || key == "direction" ||
           key == "delta";
}

std::optional<int> slotNumber(double number) {
    // Fractions and values off the board are refused before the cast, since converting a double
    // outside the range of int is undefined. 2.0 gives slot 2; 2.5, 0 and 6 give none.
    if (number != std::floor(number) || number < 1 || number > 5) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<CardEnd> parseCardEnd(const Value& card) {
    // Null is the normal sign of an empty slot and is not logged. A record without numbers is
    // still a card, with 0 for both values.
    if (card.is_null()) return std::nullopt;
    if (!card.is_object()) {
        logger().warn("Final state card is not a record:", card);
        return std::nullopt;
    }
    return CardEnd{numberField(card, "hp").value_or(0), numberField(card, "attack").value_or(0)};
}

PlayerEnd parsePlayerEnd(const Value& player) {
    PlayerEnd end;
    end.hp = numberField(player, "hp").value_or(0);
    const Value& cards = member(player, "cards");
    if (cards.is_array()) {
        // The loop stops at the shorter of the two lists: missing entries stay empty slots, and
        // entries after the fifth are ignored.
        for (std::size_t i = 0; i < cards.size() && i < end.cards.size(); ++i) end.cards[i] = parseCardEnd(cards[i]);
    } else if (cards.is_object()) {
        for (const auto& [key, card] : cards.items()) {
            // Only a single digit from 1 to 5 is a slot key: "3" fills index 2, while "03", "6"
            // and "12" are logged and skipped.
            const auto slot = key.size() == 1 && key[0] >= '1' && key[0] <= '5' ? std::optional(key[0] - '0')
                                                                                  : std::nullopt;
            if (!slot) {
                logger().warn("Final state slot out of range:", key);
                continue;
            }
            end.cards[static_cast<std::size_t>(*slot - 1)] = parseCardEnd(card);
        }
    } else if (!cards.is_null()) {
        logger().warn("Final state cards are neither a list nor a record:", cards);
    }
    return end;
}

// An explicit null counts as absent, so playbackOf leaves that part unset.
std::optional<Value> presentMember(const Value& record, const char* key) {
    const Value& field = member(record, key);
    if (field.is_null()) return std::nullopt;
    return field;
}

Playback playbackOf(const Value& record, const char* visualizationKey) {
    Playback playback;
    // A present value that is no list sets `visualization` to an empty list of rounds, whereas a
    // malformed final state leaves `finalState` unset.
    if (const auto rounds = presentMember(record, visualizationKey)) playback.visualization = parseVisualization(*rounds);
    if (const auto state = presentMember(record, "finalState")) playback.finalState = parseFinalState(*state);
    return playback;
}

}  // namespace

std::optional<double> TransitionEntry::value(const std::string& property) const {
    // `to` is a short list of pairs rather than a map, so the lookup scans it by the name in
    // `first` and the properties keep their order.
    const auto it = std::ranges::find(to, property, &std::pair<std::string, double>::first);
    if (it == to.end()) return std::nullopt;
    return it->second;
}

// An existing property is overwritten in its place, so calling this repeatedly adds no second
// entry for a name.
void TransitionEntry::set(const std::string& property, double number) {
    const auto it = std::ranges::find(to, property, &std::pair<std::string, double>::first);
    if (it == to.end())
        to.emplace_back(property, number);
    else
        it->second = number;
}

std::optional<TargetRef> parseTarget(const Value& reference) {
    if (reference.is_null()) return std::nullopt;
    const auto pid = numberField(reference, "pid");
    if (!pid) {
        logger().warn("Target without a player:", reference);
        return std::nullopt;
    }
    TargetRef target{static_cast<int>(*pid), std::nullopt};
    // No `id` means the player itself. An `id` off the board drops the whole target instead of
    // falling back to the player: pid 2 alone is player 2, pid 2 with id 7 is no target.
    if (const auto id = numberField(reference, "id")) {
        target.id = slotNumber(*id);
        if (!target.id) {
            logger().warn("Target slot out of range:", reference);
            return std::nullopt;
        }
    }
    return target;
}

TransitionEntry parseTransition(const Value& entry) {
    TransitionEntry parsed;
    if (!entry.is_object()) {
        logger().warn("Transition is not a record:", entry);
        return parsed;
    }
    for (const auto& [key, value] : entry.items()) {
        // Control keys are read by name after the loop; without this skip each of them would be
        // logged as an ignored property.
        if (isControlKey(key)) continue;
        // For x 10, time 200 and color 3, `to` receives only x, `time` becomes 200, and color is
        // logged.
        if (isProperty(key) && value.is_number())
            parsed.to.emplace_back(key, value.get<double>());
        else
            logger().warn("Transition property ignored:", key);
    }
    parsed.time = numberField(entry, "time");
    parsed.delay = numberField(entry, "delay");
    parsed.transition = stringField(entry, "transition");
    parsed.cardId = parseTarget(member(entry, "cardId"));
    parsed.direction = stringField(entry, "direction");
    parsed.delta = flag(entry, "delta");
    return parsed;
}

Instruction parseInstruction(const Value& instruction) {
    Instruction parsed;
    // The raw value is kept whole, so the log can show keys that have no field here.
    parsed.source = instruction;
    parsed.type = stringField(instruction, "type");
    parsed.delay = numberField(instruction, "delay");
    parsed.cardId = parseTarget(member(instruction, "cardId"));
    if (const Value& transitions = member(instruction, "transitions"); transitions.is_array()) {
        for (const Value& entry : transitions) parsed.transitions.push_back(parseTransition(entry));
    }
    parsed.duration = numberField(instruction, "duration");
    parsed.relativeToTemplate = flag(instruction, "relativeToTemplate");
    parsed.animationId = stringField(instruction, "animationId");
    parsed.relativeToPlayerPortrait = flag(instruction, "relativeToPlayerPortrait");
    parsed.speed = numberField(instruction, "speed");
    parsed.rotation = numberField(instruction, "rotation");
    parsed.horizontalMirrored = flag(instruction, "horizontalMirrored");
    parsed.text = stringField(instruction, "text");
    parsed.style = stringField(instruction, "style");
    parsed.attribSetter = stringField(instruction, "attribSetter");
    parsed.newAttrib = numberField(instruction, "newAttrib");
    return parsed;
}

Visualization parseVisualization(const Value& rounds) {
    Visualization parsed;
    if (!rounds.is_array()) {
        logger().warn("Fight visualization is not a list of rounds:", rounds);
        return parsed;
    }
    for (const Value& round : rounds) {
        Round entry;
        // A malformed round is logged but still added, so later rounds keep their index.
        if (!round.is_object()) logger().warn("Fight round is not a record:", round);
        // A missing time counts as 0, and a negative one is raised to 0 so that no round ends
        // before it starts.
        entry.time = std::max(0.0, numberField(round, "time").value_or(0));
        if (const Value& instructions = member(round, "visualization"); instructions.is_array()) {
            for (const Value& instruction : instructions) entry.instructions.push_back(parseInstruction(instruction));
        }
        parsed.push_back(std::move(entry));
    }
    return parsed;
}

std::optional<FinalState> parseFinalState(const Value& state) {
    // Entry 0 is player 1 and entry 1 is player 2; entries after the second are ignored.
    if (!state.is_array() || state.size() < 2) {
        logger().warn("Final state is not a list of two players:", state);
        return std::nullopt;
    }
    return FinalState{parsePlayerEnd(state[0]), parsePlayerEnd(state[1])};
}

Playback fromMessage(const Value& message) {
    const std::string type = stringField(message, "_type");
    if (type == "bossresult" || type == "fight_replay") return playbackOf(message, "visualization");
    if (type == "fight_simulation") return playbackOf(message, "visualized");
    if (type == "fightenemy" || type == "league_fight") {
        // Both places are read in full and then merged part by part. If the top level holds only
        // `finalState`, the rounds still come from `fightresult`.
        Playback playback = playbackOf(member(message, "fightresult"), "visualization");
        Playback top = playbackOf(message, "visualization");
        if (top.visualization) playback.visualization = std::move(top.visualization);
        if (top.finalState) playback.finalState = top.finalState;
        return playback;
    }
    logger().warn("Not a fight answer:", type);
    return {};
}

Playback fromIntroScript(const Value& document) { return playbackOf(document, "visualized"); }

const char* introScriptPath(bool kestruneSkin) {
    return kestruneSkin ? "assets_kestrune/scripts/script_intro_fight.json" : "assets/scripts/script_intro_fight.json";
}

std::optional<Value> readIntroScript() {
    const char* path = introScriptPath(kestrune::enabled());
    const auto text = platform::files::Files::getInstance().read(platform::files::BaseDir::resources, path);
    if (!text) {
        logger().warn("Intro fight script missing:", path);
        return std::nullopt;
    }
    auto parsed = platform::json::parse(*text);
    // The parse result is tested first, because `value` may be dereferenced only after a
    // successful parse. A valid list or number is refused as well, since the caller expects a
    // record.
    if (!parsed || !parsed.value->is_object()) {
        logger().warn("Intro fight script is no JSON record:", path, parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

}  // namespace game::fight
