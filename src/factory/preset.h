// The rule of the preset factories: start from a record of defaults and copy every field the
// caller gives over it. The caller's values win, false included, and a record the caller gives
// replaces the default record whole.
#pragma once

#include "qvlib/value.h"

namespace factory {

inline Value withPreset(Value defaults, const Value& given) {
    if (given.is_object()) {
        for (const auto& [key, value] : given.items()) defaults[key] = value;
    }
    return defaults;
}

}  // namespace factory
