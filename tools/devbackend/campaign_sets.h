// Card sets of the local backend: every race's cards in two sets, the recruits (the first two
// evolution stages) and the veterans (the last two). A card of a set is unlocked once the player
// knows its template; a complete set pays its gem reward once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

// The answer to "sets/" and "sets/<id>/getReward"; nothing for any other path.
std::optional<nlohmann::json> setsCommand(const std::string& path, nlohmann::json& account);

// Grants a card of each template. The answer messages: a `new_cards` message with the
// templates that the player did not know before and the sets that changed, when there are any.
// The granted cards are appended to `granted` when one is given.
nlohmann::json grantCards(nlohmann::json& account, const std::vector<std::string>& templateIds,
                          nlohmann::json* granted = nullptr);

}  // namespace devbackend::campaign
