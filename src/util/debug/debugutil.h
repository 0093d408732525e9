// The names the developer tools complete typed paths with: module names come from the registries
// the game builds its modules through (the caller hands them in, since they live above this
// layer), image names from the active game's image index.
#pragma once

#include <string>
#include <vector>

namespace util::debug::debugutil {

// The folder prefix of every image the index names.
constexpr const char* imageFolder = "assets/gfx/";

// The module names that lie in the dotted folder (such as "ui.editor"; empty: all of them).
std::vector<std::string> getCodeFiles(const std::vector<std::string>& moduleNames, const std::string& folder);
// The names of the image index's entries, in no particular order.
std::vector<std::string> getImageFiles();

}  // namespace util::debug::debugutil
