// Which addresses may carry the game's credentials: https to any host, plain http only to a
// loopback host (the local backend: localhost, 127.0.0.0/8, ::1). The address is read by libcurl's
// own URL parser, the one the transfer uses, so the host checked is the host connected to.
// Addresses with user information ("user:password@"), blanks, control characters or no host are
// refused.
#pragma once

#include <string>

namespace platform::network {

bool isSecureOrLoopbackUrl(const std::string& url);

}  // namespace platform::network
