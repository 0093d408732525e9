#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The pointing hand stands below and to the right of the tap feedback.
Value clickTutorialLayout() {
    return {{"bg", box(0, 0, 0, 0, "center")}, {"hand", box(17, 15, 0, 0, "center")}};
}

}  // namespace ui::layouts::iphone
