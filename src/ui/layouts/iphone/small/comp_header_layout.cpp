/*
 * Builds the layout group of a header: a sizeless background with a 260 x 50 headline on the same
 * centre.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::small {

Value headerLayout() {
    return {{"background", box(0, 0, 0, 0, "center")}, {"headlineLbl", box(0, 0, 260, 50, "center")}};
}

}  // namespace ui::layouts::iphone::small
