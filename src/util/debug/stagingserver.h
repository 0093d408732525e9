// The backends a debug build can switch to, one list per game (chosen by the skin flag).
// Entries are {importance, name, server_url}; importance 1 marks the backends offered when the
// backend reports itself outdated. The names and importances are fixed here; the addresses are
// configuration: resources/stagingservers.json maps each game ("kestrune", "zorvane") to an
// object of entry name → address. An entry the file gives no address (null, as shipped) goes to
// the backend the client was started with (its --server address, the local backend under
// scripts/run and the tests).
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace util::debug::stagingserver {

// The shipped configuration file, in the resources.
inline constexpr const char* configurationFile = "stagingservers.json";

// The active list, the same object on every call.
const Value& getServerList();
// The `server_url` of the first entry with that name.
std::optional<std::string> getServerURLByName(const std::string& name);
// The `name` of the first entry with that address. Where several entries share the address, as
// they all do with the shipped configuration, the first of them names it.
std::optional<std::string> getServerNameFromURL(const std::string& url);

// The list of one game with the addresses of `configuration` (the text of the configuration file,
// nothing when it could not be read). A missing or unreadable file, an address that is neither
// https nor plain http to a loopback host, and a name the list lacks are logged; the entries
// concerned go to `defaultAddress`.
Value buildServerList(bool kestrune, const std::optional<std::string>& configuration, const std::string& defaultAddress);

}  // namespace util::debug::stagingserver
