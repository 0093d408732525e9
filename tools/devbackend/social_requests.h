// The friend requests of an account on the local backend: the social screen's list, with one
// request still pending and two finished ones whose rewards the player can claim. The list is
// made on the account's first ask; a claimed request grants its reward items once (coins or
// gems into the account) and leaves the list. A claim of an id that is not a finished request
// answers "unknown_request" together with the list, so that the client's wait ends.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer for "facebook/getRequestList" and "facebook/getReward/<id>"; nothing for any other path.
std::optional<nlohmann::json> socialRequestCommand(const std::string& path, nlohmann::json& account,
                                                   const std::string& host);

// The requests a new account starts with, their pictures served from `host`.
nlohmann::json sampleSocialRequests(const std::string& host);

}  // namespace devbackend
