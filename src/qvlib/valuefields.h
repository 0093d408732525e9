// Reading the fields of a Value record that may be anything: every reader answers a plain
// fallback for a record that is no object, a missing field or a field of another type.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib {

// The field `key` of `record`; null when the record is no object or lacks the field.
inline const Value& member(const Value& record, const std::string& key) {
    static const Value absent;
    if (!record.is_object()) return absent;
    const auto it = record.find(key);
    return it == record.end() ? absent : *it;
}

// The entry `index` of `list`; null when it is no array or too short.
inline const Value& element(const Value& list, std::size_t index) {
    static const Value absent;
    return list.is_array() && index < list.size() ? list[index] : absent;
}

// The number a value holds (integers as doubles), else `fallback`.
inline double numberOr(const Value& value, double fallback) {
    return value.is_number() ? value.get<double>() : fallback;
}

// The number field `key` of `record`, if it holds one.
inline std::optional<double> numberField(const Value& record, const std::string& key) {
    const Value& field = member(record, key);
    if (!field.is_number()) return std::nullopt;
    return field.get<double>();
}

// The text field `key` of `record`, "" when it holds none.
inline std::string stringField(const Value& record, const std::string& key) {
    const Value& field = member(record, key);
    return field.is_string() ? field.get<std::string>() : "";
}

}  // namespace qvlib
