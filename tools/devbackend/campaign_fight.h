// The boss fight of the local backend: both sides fight it out round by round on the stats that
// the client shows for their cards, and the backend writes the fight down as the playback script
// the client plays (rounds of timed instructions) with the final state of both sides.
//
// The rules: in each round the cards attack in slot order, player 1's slot n before player 2's
// slot n. A card hits the card standing opposite (player 2's slot 6 - n faces player 1's slot n)
// or, when that slot holds no living card, the other player. A card falls at health 0; a player
// at health 0 loses at once. After the last round the side with the larger share of its starting
// health wins; equal shares are a draw. Nothing is random: equal sides give equal fights.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

constexpr int fightSlots = 5;
constexpr int maxFightRounds = 8;

// A card as it enters the fight.
struct FightCard {
    long long hp = 0;
    long long attack = 0;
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

// The stats that a card of the template shows at the level: the level's attribute points and the
// card's bonus are shared out over attack, ability and health by the template's distribution,
// as the client's card collection does. levelData is the model's `cardLevelData`.
FightCard cardStats(const nlohmann::json& cardTemplate, double level, double attribBonus, const nlohmann::json& levelData);

// The named animations that fight scripts use, as documents of the game-data model's
// `animations` list: each with the one template "cardsize" and placeholder pictures of the skin.
const std::vector<std::string>& fightAnimationIds();
nlohmann::json fightAnimationDocuments();

}  // namespace devbackend::campaign
