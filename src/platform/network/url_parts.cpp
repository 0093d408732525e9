/*
 * Hands an address to libcurl's URL parser and copies the pieces out as plain strings, so no
 * libcurl handle or buffer outlives the call. An address is refused up front when it is empty or
 * holds a blank or control byte, and afterwards when no scheme or host comes out of it.
 */
#include "platform/network/url_parts.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace platform::network {

namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string value = text ? text : "";
    // The text is allocated by libcurl, so it is copied first and then released with libcurl's own
    // function.
    curl_free(text);
    return value;
}

bool hasBlankOrControl(std::string_view text) {
    // The cast keeps bytes from 0x80 up, such as UTF-8 letters, from turning negative where char
    // is signed and counting as control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

}  // namespace

std::optional<UrlParts> parseUrl(std::string_view text) {
    if (text.empty() || hasBlankOrControl(text)) return std::nullopt;
    const std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlParts parts;
    parts.scheme = part(url.get(), CURLUPART_SCHEME).value_or("");
    parts.host = part(url.get(), CURLUPART_HOST).value_or("");
    if (parts.scheme.empty() || parts.host.empty()) return std::nullopt;
    parts.port = part(url.get(), CURLUPART_PORT).value_or("");
    parts.path = part(url.get(), CURLUPART_PATH).value_or("");
    parts.hasUserInfo = part(url.get(), CURLUPART_USER) || part(url.get(), CURLUPART_PASSWORD) ||
                        part(url.get(), CURLUPART_OPTIONS);
    return parts;
}

}  // namespace platform::network
