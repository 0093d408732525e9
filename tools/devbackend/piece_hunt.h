// The card-piece hunt of the local backend: "pvp/enemies/<template>" names an arena opponent who
// holds a piece of that card template, "pvp/enemies/<template>/rematch" the next one for the
// game data's `rematchCost` in gems (refused when the player has fewer), both answered with
// `enemy_by_piece` {enemies, nextEnemy, piece}. A won arena fight whose body names a `piece` the
// opponent holds gives that piece instead of the coins.
//
// Who holds what: pieces of cards below the last evolution stage are held by the three arena
// opponents, in the order rookie, mirror, champion; pieces of last-stage cards by no one, so the
// hunt for them finds nobody (`enemies` empty). A hunt starts at the first holder; each rematch
// moves on to the next, after the last back to the first, remembered per template in the
// account's `pieceHunt`. A template the game data lacks is refused.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer messages for a hunt command; nothing for any other path.
std::optional<nlohmann::json> pieceHuntCommand(const std::string& path, const nlohmann::json& body,
                                               nlohmann::json& account);

// The reward of a won fight against the opponent when the fight's body names a `piece` that the
// opponent holds: one piece of it, added to the account, as the reward record {type "Cardpiece",
// amount 1, card, animation "reward_get_card"}. Nothing (and no change) otherwise.
std::optional<nlohmann::json> wonHuntPiece(const nlohmann::json& body, const std::string& opponentId,
                                           nlohmann::json& account);

}  // namespace devbackend
