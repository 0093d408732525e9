// The booster commands of the local backend over the model's booster packs: the daily booster
// offers ("booster3/": open, draw at a position paid with a token or gems, discard), the older
// static and dynamic packs ("booster2/") and the plain pack draw ("booster/<id>/draw/"). The
// backend draws every card and takes its own prices; payment amounts sent by the client are
// ignored.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend::campaign {

// The answer messages for a booster command; nothing for any other path.
std::optional<nlohmann::json> boosterCommand(const std::string& path, const nlohmann::json& body,
                                             nlohmann::json& account);

}  // namespace devbackend::campaign
