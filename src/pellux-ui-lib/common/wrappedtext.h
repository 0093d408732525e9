// The multi-line text group: one single-line text per line of the text.
#pragma once

#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "qvlib/value.h"

namespace pellux::common {

// The text cut at newlines; empty pieces are skipped without a gap, the k-th kept piece stands
// at y = k × lineHeight with its reference point moved to the edge `align` names. nullptr for an
// empty text. Defaults: the system font, size 12, the palette's white, line height = size.
platform::display::GroupPtr autoWrappedTextInternal(const std::string& text, const std::string& font,
                                                    std::optional<double> size, const Value& color,
                                                    std::optional<double> lineHeight, const std::string& align);

}  // namespace pellux::common
