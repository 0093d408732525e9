#include "qvlib/display/spritesheetdata.h"

#include <algorithm>
#include <map>

#include "platform/files/files.h"
#include "qvlib/logging/logger.h"

namespace qvlib::display {

namespace {

// The descriptors of one folder, as read from its file (null when it could not be read).
const Value& folderDescriptors(const std::string& folder) {
    static std::map<std::string, Value> cache;
    if (const auto it = cache.find(folder); it != cache.end()) return it->second;
    Value& entry = cache[folder];
    const auto text =
        platform::files::Files::getInstance().read(platform::files::BaseDir::resources, folder + "/descriptors.json");
    if (text) entry = Value::parse(*text, nullptr, false);
    if (entry.is_discarded() || !entry.is_object()) {
        logging::getLogger("DISPLAY").error("No sprite-sheet descriptors in", folder);
        entry = Value();
    }
    return entry;
}

Value frameRecord(const Value& row) {
    const Value rect = {{"x", row[1]}, {"y", row[2]}, {"width", row[3]}, {"height", row[4]}};
    return {{"name", row[0]},
            {"spriteColorRect", {{"x", 0}, {"y", 0}, {"width", row[3]}, {"height", row[4]}}},
            {"textureRect", rect},
            {"spriteSourceSize", {{"width", row[3]}, {"height", row[4]}}},
            {"spriteTrimmed", false},
            {"textureRotated", false}};
}

}  // namespace

std::optional<Value> getSpriteSheetData(const std::string& descriptorName) {
    const auto dot = descriptorName.rfind('.');
    std::string folder = descriptorName.substr(0, dot == std::string::npos ? 0 : dot);
    std::replace(folder.begin(), folder.end(), '.', '/');
    const std::string name = descriptorName.substr(dot == std::string::npos ? 0 : dot + 1);
    const Value& descriptors = folderDescriptors(folder);
    if (!descriptors.is_object() || !descriptors.contains(name) || !descriptors[name].is_array()) {
        logging::getLogger("DISPLAY").error("No sprite-sheet descriptor", descriptorName);
        return std::nullopt;
    }
    Value frames = Value::array();
    for (const Value& row : descriptors[name]) {
        if (row.is_array() && row.size() == 5) frames.push_back(frameRecord(row));
    }
    return Value{{"frames", std::move(frames)}};
}

}  // namespace qvlib::display
