// Safe decoding of JSON that comes from outside (backend answers, cache and settings files).
// The size is checked first and the nesting depth while the tree is built (a document nested too
// deep stops the parse), because copying or dumping a very deeply nested tree overflows the stack.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::json {

struct Limits {
    std::size_t maxBytes = 64 * 1024 * 1024;
    std::size_t maxDepth = 512;
};

struct ParseResult {
    std::optional<nlohmann::json> value;
    std::string error;  // empty when value holds the decoded document

    explicit operator bool() const { return value.has_value(); }
};

// Decodes one JSON document; text that is too large, too deep or not JSON gives no value and
// an error text saying why.
ParseResult parse(std::string_view text, const Limits& limits = {});

}  // namespace platform::json
