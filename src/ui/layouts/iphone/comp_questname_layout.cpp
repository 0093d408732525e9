/*
 * Places the quest name strip 10 below the top edge; a label of 220 in a strip of 300 leaves 40 on
 * either side for the buttons.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value questnameLayout() {
    return {
        {"container", box(0, 10, 300, 40, "topCenter")},
        {"label", box(0, 0, 220, 30, "center")},
        {"backBtn", box(10, 0, 0, 0, "centerLeft")},
        {"nextBtn", box(-10, 0, 0, 0, "centerRight")},
    };
}

}  // namespace ui::layouts::iphone
