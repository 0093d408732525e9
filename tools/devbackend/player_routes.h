// The player-state commands of the local backend: the backend's random numbers
// ("user/me/dices"), the client state store ("clientstore", "clientstore/<key>") and the stored
// tutorial state ("user/me/setTutorial"). Each works on the account record of the session's
// user, which the caller stores after a change.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer messages for a player-state command; nothing for any other path.
std::optional<nlohmann::json> playerCommand(const std::string& path, const nlohmann::json& body,
                                            nlohmann::json& account);

}  // namespace devbackend
