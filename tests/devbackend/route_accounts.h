// Accounts and answers that the local backend's command tests share.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/player_routes.h"

namespace devbackend_tests {

// A new player with the starter collection in deck 1.
inline nlohmann::json starterAccount() {
    nlohmann::json account = devbackend::newPlayer();
    devbackend::ensureStarterCollection(account);
    return account;
}

// The body of a fight with deck 1 as it stands.
inline nlohmann::json deckBody(const nlohmann::json& account) {
    nlohmann::json body = nlohmann::json::object();
    for (auto& [slot, id] : account["decks"][0]["cards"].items()) body["c" + slot] = id;
    return body;
}

// Whether the command's answer is the backend's refusal.
inline bool refused(const nlohmann::json& answer) {
    return answer.is_array() && !answer.empty() && answer[0].value("_type", "") == "error";
}

// A fight script's card reference as one name: "pid" for a player, "pid.id" for a card.
inline std::string targetName(const nlohmann::json& ref) {
    const std::string pid = std::to_string(ref.value("pid", 0));
    return ref.contains("id") ? pid + "." + std::to_string(ref.value("id", 0)) : pid;
}

}  // namespace devbackend_tests
