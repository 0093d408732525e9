#include "platform/network/address_policy.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform::network {

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of what follows "scheme://" ("host[:port][/path]"), or none when it has no host or
// a user part.
std::optional<std::string> hostOf(const std::string& rest) {
    if (rest.empty()) return std::nullopt;
    if (rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string::npos) return std::nullopt;
        return lower(rest.substr(1, close - 1));
    }
    const std::string host = rest.substr(0, rest.find_first_of(":/?#"));
    if (host.empty() || host.find('@') != std::string::npos) return std::nullopt;
    return lower(host);
}

// localhost, ::1 or a numeric address of 127.0.0.0/8.
bool isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return dots == 3 && host.back() != '.' && host.find("..") == std::string::npos;
}

}  // namespace

bool isSecureOrLoopbackUrl(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string text = lower(url);
    if (text.rfind("https://", 0) == 0) return hostOf(url.substr(8)).has_value();
    if (text.rfind("http://", 0) != 0) return false;
    const auto host = hostOf(url.substr(7));
    return host && isLoopbackHost(*host);
}

}  // namespace platform::network
