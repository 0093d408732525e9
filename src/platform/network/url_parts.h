// An address as libcurl reads it (its URL API), so that what the game checks about an address is
// what the transfer then does with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::network {

struct UrlParts {
    std::string scheme;  // lower case
    std::string host;    // as libcurl keeps it: an IPv6 address in brackets
    std::string port;    // empty when the address names none
    std::string path;
    bool hasUserInfo = false;  // a user, password or login options before the host
};

// The parts of an absolute address; nothing when it does not parse, holds a blank or a control
// character, or has no host.
std::optional<UrlParts> parseUrl(std::string_view text);

}  // namespace platform::network
