// The server-driven layouts of the local backend. A layout set with the control path
// "_control/config" {"loa": {loaEntry {id, layout, actions}, backButtonActionId}} goes out once,
// as a `loa` message at the end of the next answer. The client's acknowledgement
// "user/me/loaAck/<layout id>" {actionId} is kept in the account's `loaAcks` as {id, actionId}.
// For the debug client's layout test screen the backend keeps a few stored layouts: "loa" answers
// `debugLoaDefinitionList` {list} with their names and "loa/<name>" `debugLoaDefinition` {loa:
// {id, layout, actions}}; an unknown name answers `debugLoaDefinition` {error} naming it.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace devbackend {

// The answer to an acknowledgement or to a request for the stored layouts; nothing for any other path.
std::optional<nlohmann::json> loaCommand(const std::string& path, const nlohmann::json& body, nlohmann::json& account);

// The `loa` message of the layout the configuration holds, which it gives up; nothing when it
// holds none.
std::optional<nlohmann::json> takeConfiguredLayout(nlohmann::json& config);

// The stored layouts by name, each {id, layout, actions}.
const nlohmann::json& storedLayouts();

}  // namespace devbackend
