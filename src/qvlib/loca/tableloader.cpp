/*
 * Maps a dotted module path to a resource file and parses that file into a table, with an absent
 * result at whichever step fails first; only a file that was read but holds no JSON object is
 * logged.
 */
#include "qvlib/loca/tableloader.h"

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"

namespace qvlib::loca {

namespace {

bool isSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

std::optional<std::string> tableFileForModulePath(const std::string& modulePath) {
    std::string file;
    bool segmentStart = true;
    for (char c : modulePath) {
        // A dot separates only after at least one segment character, so "a.b" gives "a/b.json",
        // while ".a" and "a..b" fall through to the rejection below.
        if (c == '.' && !segmentStart) {
            file += '/';
            segmentStart = true;
        } else if (isSegmentChar(c)) {
            file += c;
            segmentStart = false;
        } else {
            return std::nullopt;
        }
    }
    if (segmentStart) return std::nullopt;  // empty, or ends with a dot
    return file + ".json";
}

std::optional<Value> loadTableFromResources(const std::string& modulePath) {
    const auto file = tableFileForModulePath(modulePath);
    if (!file) return std::nullopt;
    const auto text = platform::files::Files::getInstance().read(platform::files::BaseDir::resources, *file);
    if (!text) return std::nullopt;
    auto parsed = platform::json::parse(*text);
    if (!parsed || !parsed.value->is_object()) {
        logging::getLogger("LOCA").error("The string table", *file, "is not a JSON object:", parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

}  // namespace qvlib::loca
