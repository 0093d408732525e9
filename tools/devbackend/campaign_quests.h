// The quest commands of the local backend: the quest status, the tap reports of a quest's tap
// phase, the boss deck and the boss fight, and the rematch of a lost boss fight. Stamina,
// experience, coins and rewards follow the quest's definition in the game-data model; a tap
// report only says how many enemies a tap defeated and which reward the client drew.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

// The answer messages for a quest command; nothing for any other path.
std::optional<nlohmann::json> questCommand(const std::string& path, const nlohmann::json& body,
                                           nlohmann::json& account);

// Opens the quest maps' features that the user record's `level` has reached in its
// `unlockedFeatures`: scrolling the maps and the event maps, both from level 1.
void unlockFeaturesByLevel(nlohmann::json& userRecord);

}  // namespace devbackend::campaign
