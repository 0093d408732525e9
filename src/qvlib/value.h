// The one value type of the framework: backend records, layout entries, styles, settings values
// and event data are all Value. Absent and null mean the same unless a module says otherwise.
#pragma once

#include <nlohmann/json.hpp>

namespace qvlib {
using Value = nlohmann::json;
}  // namespace qvlib

using qvlib::Value;
