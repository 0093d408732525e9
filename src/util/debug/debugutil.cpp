/*
 * Collects names for path completion: module names come from the caller's registries, image names
 * from the keys of the image index.
 */
#include "util/debug/debugutil.h"

#include <set>

#include "imagedata_kestrune.h"

namespace util::debug::debugutil {

std::vector<std::string> getCodeFiles(const std::vector<std::vector<std::string>>& registries) {
    std::set<std::string> names;
    // The set sorts and drops duplicates: {"b", "a"} and {"a", "c"} give a, b, c.
    for (const auto& registry : registries) names.insert(registry.begin(), registry.end());
    return {names.begin(), names.end()};
}

std::vector<std::string> getImageFiles() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : imagedata_kestrune::getImageData().items()) {
        if (entry.is_object()) names.push_back(name);
    }
    return names;
}

}  // namespace util::debug::debugutil
