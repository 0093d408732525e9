// The backends a debug build can switch to, one list per game (chosen by the skin flag).
// Entries are {importance, name, server_url}; importance 1 marks the backends offered when the
// backend reports itself outdated.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace util::debug::stagingserver {

// The active list, the same object on every call.
const Value& getServerList();
// The `server_url` of the first entry with that name.
std::optional<std::string> getServerURLByName(const std::string& name);
// The `name` of the first entry with that address.
std::optional<std::string> getServerNameFromURL(const std::string& url);

}  // namespace util::debug::stagingserver
