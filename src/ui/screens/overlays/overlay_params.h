// Reading the fields of an overlay's params.
#pragma once

#include <optional>
#include <string>

#include "qvlib/valuefields.h"

namespace ui::screens::overlays {

// Reads params by strict type: a field of another type gives nullopt, so the number 5 does not
// become the text "5".
inline std::optional<std::string> textOf(const Value& record, const char* field) {
    const Value& given = qvlib::member(record, field);
    return given.is_string() ? std::optional(given.get<std::string>()) : std::nullopt;
}

// Keeps an absent flag apart from false; 0 and "true" are not booleans either.
inline std::optional<bool> flagOf(const Value& record, const char* field) {
    const Value& given = qvlib::member(record, field);
    return given.is_boolean() ? std::optional(given.get<bool>()) : std::nullopt;
}

}  // namespace ui::screens::overlays
