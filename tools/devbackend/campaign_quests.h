// The quest commands of the local backend: the quest status, the tap reports of a quest's tap
// phase, the boss deck and the boss fight, and the rematch of a lost boss fight. Stamina,
// experience, coins and rewards of the taps follow the quest's definition in the game-data model;
// a tap report only says how many enemies a tap defeated and which reward the client drew. A won
// boss fight pays experience by the boss's rank among the model's bosses, and a card the first
// time, a card piece every later time.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

// The answer messages for a quest command; nothing for any other path.
std::optional<nlohmann::json> questCommand(const std::string& path, const nlohmann::json& body,
                                           nlohmann::json& account);

}  // namespace devbackend::campaign
