// The fights of the local backend (boss, arena and league): both sides are fought out by the
// game's fight rules, in the version that the game-data model's `fightConfig` names, and the
// rounds' condensed events are written down as the playback script the client plays (rounds of
// timed instructions) with the final state of both sides.
//
// The rules in short: each card acts by its abilities (the template's `ability` list; every card
// carries a `die` towards itself), attacks strike the card standing opposite (player 2's slot
// 6 - n faces player 1's slot n) or, through an empty slot, the other player; the fight ends when
// a player's health is gone, when no card has an attack left, or after 20 rounds, and the side
// with more health left wins (equal is a draw). Nothing is random: equal sides give equal fights.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

constexpr int fightSlots = 5;

// A card as it enters the fight: its stats, its abilities (ability records as the templates
// carry them) and its race, empty for none.
struct FightCard {
    long long hp = 0;
    long long attack = 0;
    nlohmann::json ability = nlohmann::json::array();
    std::string race;
};

// One side: its health and its deck, slot n at index n - 1, empty where no card stands.
struct FightSide {
    long long hp = 0;
    std::array<std::optional<FightCard>, fightSlots> slots;
};

// 1: player 1 (the local player) won; 2: player 2 won; 3: a draw.
struct FightOutcome {
    int result = 3;
    nlohmann::json visualization;  // the rounds {`visualization`, `time`}
    nlohmann::json finalState;     // [{`hp`, `cards`}] of player 1 and player 2
};

FightOutcome fightOut(const FightSide& player1, const FightSide& player2);

// The card of the template at the level, with the stats it shows there: the level's attribute
// points and the card's bonus are shared out over attack, ability and health by the template's
// distribution, as the client's card collection does; the abilities and the race are the
// template's. levelData is the model's `cardLevelData`.
FightCard cardStats(const nlohmann::json& cardTemplate, double level, double attribBonus, const nlohmann::json& levelData);

// The named animations that fight scripts use, as documents of the game-data model's
// `animations` list: each with the one template "cardsize" and placeholder pictures of the skin.
const std::vector<std::string>& fightAnimationIds();
nlohmann::json fightAnimationDocuments();

}  // namespace devbackend::campaign
