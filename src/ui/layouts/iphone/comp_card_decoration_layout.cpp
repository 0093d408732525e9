/*
 * Sets the large decoration one point below the centre and its label 17 points lower.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value cardDecorationLayout() {
    return {{"largeDeco", box(0, 1, 0, 0, "center")}, {"largeDecoLbl", box(0, 18, 0, 0, "center")}};
}

}  // namespace ui::layouts::iphone
