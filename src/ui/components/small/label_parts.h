// What the popup's small parts share: a bold, shadowed label fitted into its box, and an image
// container that shows a picture.
#pragma once

#include <string>

#include "pellux-ui-lib/widgets/widget.h"

namespace ui::components::small {

// A label on `layout` (an id or an inline entry) with the bold font, a black shadow at 1.5, 1.5
// and its text fitted into the box.
pellux::widgets::WidgetPtr fittedLabel(const pellux::widgets::WidgetPtr& parent, const Value& layout,
                                       const std::string& txt, const Value& txtColor, double fontSize);
void setLabel(const pellux::widgets::WidgetPtr& label, const std::string& txt, const Value& txtColor, double fontSize);
// Shows the picture in the image container; an unknown picture is logged and leaves it empty.
void showImage(const pellux::widgets::WidgetPtr& image, const std::string& path);

}  // namespace ui::components::small
