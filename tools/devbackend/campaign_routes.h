// The campaign commands of the local backend: quest status, quest taps and boss fights, boosters
// and booster packs, card sets and their rewards, achievements and the social-network lists
// (the promotions are promotion_samples.h's). The backend decides every outcome itself; amounts
// sent by the client are ignored.
// Each works on the account record of the session's user, which the caller stores after a change.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer messages for a campaign command; nothing for any other path.
std::optional<nlohmann::json> campaignCommand(const std::string& path, const nlohmann::json& body,
                                              nlohmann::json& account);

}  // namespace devbackend
