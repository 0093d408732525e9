/*
 * Finds, reads and vets animation documents before they are played. load() takes either a path,
 * which goes through resourcePath() and the JSON parser, or a record, and puts both through the
 * same checks. Each failure is logged and ends in an empty result, so a caller has only that one
 * case to handle.
 */
#include "ui/components/anim_document.h"

#include <algorithm>
#include <string_view>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "util/util.h"

namespace ui::components::anim_document {

namespace {

const qvlib::logging::GlobalLog& logger() { return qvlib::logging::log(); }

// Compares whole steps between slashes: "a/../b" and "a/.." match, "a..b/c" does not. For the last
// step find() gives npos, which min() cuts to the path's length.
bool hasParentStep(std::string_view path) {
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::optional<Value> read(const std::string& src) {
    const auto path = resourcePath(src);
    if (!path) {
        logger().err("Animation document refused, not a relative path below", folder, ":", src);
        return std::nullopt;
    }
    const auto text = platform::files::Files::getInstance().read(platform::files::BaseDir::resources, *path);
    if (!text) {
        logger().err("Animation document cannot be read:", *path);
        return std::nullopt;
    }
    auto parsed = platform::json::parse(*text);
    if (!parsed) {
        logger().err("Animation document is not JSON:", *path, parsed.error);
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

// Whether every image's parent is the player (0) or an image before it (indices count from 1).
bool parentsComeFirst(const Value& images) {
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto parent = qvlib::numberField(images[i], "parentid").value_or(0);
        // The third image may name 0, 1 or 2; 3 would be itself, and 1.5 is no index. The range is
        // tested first, so the cast to int only sees values within the list.
        if (parent < 0 || parent >= static_cast<double>(i + 1) || parent != static_cast<int>(parent)) {
            logger().err("COULD NOT FIND PARENT DISPLAY OBJECT", "image", i + 1, "parentid", parent);
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> resourcePath(const std::string& src) {
    const std::string_view path = src;
    // Backslashes and colons are refused as well, since Windows reads them as separators and drive
    // letters.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos || hasParentStep(path)) {
        return std::nullopt;
    }
    const std::string mapped = util::getAnimationSrc(src).value_or(src);
    // The folder is mapped the same way as the path, so that the prefix test compares like with
    // like. A source without a mapping is tested as it stands.
    const std::string skinFolder = util::getAnimationSrc(std::string(folder)).value_or(folder);
    // Equal length means the path is the folder itself, with no file named.
    if (!mapped.starts_with(skinFolder) || mapped.size() == skinFolder.size()) return std::nullopt;
    return mapped;
}

std::optional<Value> load(const Value& source) {
    auto document = source.is_string() ? read(source.get<std::string>()) : std::optional<Value>(source);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        logger().err("Animation document is not a record");
        return std::nullopt;
    }
    const Value& name = qvlib::member(*document, "id");
    if (!qvlib::numberField(*document, "duration")) {
        logger().err("Animation document has no duration:", source.is_string() ? source : name);
        return std::nullopt;
    }
    const Value& images = qvlib::member(*document, "images");
    // A document may leave out its images; only a value that is present and not a list is refused.
    if (!images.is_null() && !images.is_array()) {
        logger().err("Animation document's images are not a list:", source.is_string() ? source : name);
        return std::nullopt;
    }
    if (images.is_array() && !parentsComeFirst(images)) return std::nullopt;
    return document;
}

}  // namespace ui::components::anim_document
