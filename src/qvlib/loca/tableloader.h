// Reads a string table from the app's resources: the module path "assets_kestrune.loca.de" is
// the file "assets_kestrune/loca/de.json", a JSON object from key to text.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib::loca {

// The resource file of a module path; absent when the path holds anything but letters, digits,
// "_", "-" and the dots between its segments.
std::optional<std::string> tableFileForModulePath(const std::string& modulePath);
// The table, or absent when the file is missing or is not a JSON object (logged).
std::optional<Value> loadTableFromResources(const std::string& modulePath);

}  // namespace qvlib::loca
