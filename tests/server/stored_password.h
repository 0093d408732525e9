// Where the client keeps the player's server password.
#pragma once

#include <string>

#include "build_flags.h"

namespace server_tests {

// The protected-storage key of the password (a debug build keeps its own).
inline const std::string passwordKey = build_flags::release ? "server.password" : "server.debug.password";

}  // namespace server_tests
