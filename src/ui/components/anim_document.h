// Animation documents: where a document named by a path may come from, and whether a document
// can be played. A document is a record {`duration`, `images`, `tweens`, `finish`, `templates`}
// (the player's header tells the fields); it comes from a JSON file below the animations folder
// of the resources or as a record of the backend's game-data model.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace ui::components::anim_document {

inline constexpr const char* folder = "assets/animations/";

// The resource path of a document file named by `src`: a relative path without ".." below the
// animations folder ("assets/animations/", in this skin's build "assets_kestrune/animations/"),
// mapped to the skin's folder. Nothing for any other path.
std::optional<std::string> resourcePath(const std::string& src);

// The playable document of `source`: a path (see above) is read and decoded, a record taken as it
// is. Nothing, with a log line saying why, when the path is refused, the file cannot be read or is
// not JSON, the document has no `duration`, or an image's `parentid` names no earlier image.
std::optional<Value> load(const Value& source);

}  // namespace ui::components::anim_document
