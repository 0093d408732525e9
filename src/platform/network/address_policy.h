// Which addresses may carry the game's credentials: https to any host, plain http only to a
// loopback host (the local backend). Addresses with a user part, control characters or no host
// are refused.
#pragma once

#include <string>

namespace platform::network {

bool isSecureOrLoopbackUrl(const std::string& url);

}  // namespace platform::network
