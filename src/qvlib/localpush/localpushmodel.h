// The entries of the local notification queue: {push {alert, badge, sound, custom},
// scheduledTime (whole seconds since the epoch), pushid}.
#pragma once

#include <cstdint>
#include <string>

#include "qvlib/value.h"

namespace qvlib::localpush::localpushmodel {

inline constexpr const char* defaultSound = "default";

// An empty sound becomes "default".
Value create(const std::string& alert, double badge, const std::string& sound, const Value& custom,
             std::int64_t scheduledTime, const Value& pushid);

// Whether a record decoded from outside has the fields the queue works with.
bool isEntry(const Value& entry);

}  // namespace qvlib::localpush::localpushmodel
