// Addresses and their query strings: percent-encoding (RFC 3986 unreserved characters stay as
// they are), queries built from a record in key order, and addresses taken apart.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "qvlib/value.h"

namespace qvlib::native::url {

std::string encode(std::string_view text);
// Whether an id from outside may go into a request path: 1 to 256 letters, digits, "-", "_",
// "." and "~".
bool isSafeId(std::string_view id);
// Decodes "%xx" and "+"; nothing when an escape is malformed.
std::optional<std::string> decode(std::string_view text);

// "key=value&..." of a record's fields in key order, keys and values encoded; texts as they
// are, other values in their JSON text form, null fields left out.
std::string buildQuery(const Value& fields);
// The fields of a query string; nothing when a part does not decode.
std::optional<std::map<std::string, std::string>> parseQuery(std::string_view query);

struct Parts {
    std::string scheme;
    std::string host;
    std::string path;
    std::map<std::string, std::string> query;
    std::string fragment;
};
// Takes "scheme://host/path?query#fragment" apart; nothing when it has no scheme and host or its
// query does not decode.
std::optional<Parts> parse(std::string_view address);

}  // namespace qvlib::native::url
