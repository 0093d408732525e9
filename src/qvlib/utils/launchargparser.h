// Turns the app's launch arguments into a map of parameters: the name=value pairs of a `url`, or
// the `custom` field of a launching `notification`.
#pragma once

#include "qvlib/value.h"

namespace qvlib::utils {

class LaunchArgParser {
public:
    static LaunchArgParser& getInstance();

    // Null arguments give null. A `url` gives every pair of a letter-and-digit run, "=" and such a
    // run (values stay texts, a later name replaces an earlier one); otherwise a `notification`
    // gives its `custom` field; otherwise an empty map.
    Value parse(const Value& arguments) const;
};

}  // namespace qvlib::utils
