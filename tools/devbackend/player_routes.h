// The player-state commands of the local backend: the backend's random numbers
// ("user/me/dices"), the client state store ("clientstore", "clientstore/<key>") and the stored
// tutorial state ("user/me/setTutorial"). Each works on the account record of the session's
// user, which the caller stores after a change.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The fields of an account that the `user` message carries, besides `id` and `name`. Every
// command module reads and changes them in the account record (coins, gems, xp, stamina, ...).
inline constexpr std::array playerFields = {
    "level",        "xp",         "attributePoints", "hp",          "stamina",      "maxStamina",
    "mana",         "maxMana",    "coins",           "gems",        "inventory",    "cardPieces",
    "pvp",          "knownCards", "unlockedFeatures", "enhanceCount", "evolveCount", "questsCompleted",
    "tutorialv2",   "cardpoolSize", "renameable",    "portrait"};

// The account record of a new player: level 1 with full stamina and mana and the start-up coins
// and gems, the home screen's feature "landing_page" unlocked (no cards yet; the card commands
// hand out the starter collection on first use).
nlohmann::json newPlayer();

// A fresh list of the backend's random numbers (from 0 to 1) for the client's reward draws, as the
// `user` message and the answer to "user/me/dices" carry them.
nlohmann::json drawDices();

// The answer messages for a player-state command; nothing for any other path.
std::optional<nlohmann::json> playerCommand(const std::string& path, const nlohmann::json& body,
                                            nlohmann::json& account);

}  // namespace devbackend
