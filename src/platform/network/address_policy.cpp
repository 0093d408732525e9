/*
 * Decides whether an address may carry credentials, by its parsed scheme and host. An address that
 * does not parse is refused.
 */
#include "platform/network/address_policy.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/network/url_parts.h"

namespace platform::network {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// localhost, an IPv4 address of 127.0.0.0/8 or the IPv6 loopback address, as libcurl reads the
// host (IPv6 in brackets).
bool isLoopbackHost(const std::string& host) {
    if (lower(host) == "localhost") return true;
    // The size check leaves out "[]", and the brackets are cut off because inet_pton does not
    // accept them.
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

}  // namespace

bool isSecureOrLoopbackUrl(const std::string& url) {
    const auto parts = parseUrl(url);
    if (!parts || parts->hasUserInfo) return false;
    if (parts->scheme == "https") return true;
    return parts->scheme == "http" && isLoopbackHost(parts->host);
}

}  // namespace platform::network
