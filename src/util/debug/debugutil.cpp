#include "util/debug/debugutil.h"

#include "imagedata_kestrune.h"

namespace util::debug::debugutil {

std::vector<std::string> getCodeFiles(const std::vector<std::string>& moduleNames, const std::string& folder) {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() ? "" : folder + ".";
    for (const std::string& name : moduleNames) {
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    }
    return names;
}

std::vector<std::string> getImageFiles() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : imagedata_kestrune::getImageData().items()) {
        if (entry.is_object()) names.push_back(name);
    }
    return names;
}

}  // namespace util::debug::debugutil
