// The answer messages every command module builds.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// A message of the type with the fields ("_type" added).
nlohmann::json message(const std::string& type, nlohmann::json fields = nlohmann::json::object());
// An `error` message with the code.
nlohmann::json error(int code);
// The answer [success].
nlohmann::json success();
// The answer to a refused command: an error with code 5; the reason, when given, is logged.
nlohmann::json refused(const std::string& why = {});
// The answer to a command the account lacks the mana or stamina for: the reason is logged, and in
// place of an error the player's own record goes back (the server puts it where the placeholder
// stands), so the client counts with the backend's values and shows its own notice for them.
nlohmann::json shortage(const std::string& why);
bool isShortage(const nlohmann::json& message);

}  // namespace devbackend
