// The names the developer tools complete typed paths with: module names come from the registries
// the game builds its modules through (the caller hands them in, since they live above this
// layer), image names from the active game's image index.
#pragma once

#include <string>
#include <vector>

namespace util::debug::debugutil {

// The folder prefix of every image the index names.
constexpr const char* imageFolder = "assets/gfx/";

// The module names of the registries' lists, each once, in order.
std::vector<std::string> getCodeFiles(const std::vector<std::vector<std::string>>& registries);
// The names of the image index's entries, in no particular order.
std::vector<std::string> getImageFiles();

}  // namespace util::debug::debugutil
