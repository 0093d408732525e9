// Sample social-network popup records for the client's social overlays: with the configuration
// `socialSamples` true, the commands that answer the friend popups and the finished requests
// carry these records instead of the account's own (which on the local backend are few or none).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The sample answer for the command at `path`; nothing for any other path.
std::optional<nlohmann::json> socialSampleCommand(const std::string& path);

// The sample records themselves.
nlohmann::json sampleFacebookPopups();
nlohmann::json sampleFinishedFacebookRequests();

}  // namespace devbackend
