/*
 * Offers two places for the timeout text: a wide one below the centre and a narrow one at the
 * right for the small banner.
 */
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value promotionLayout() {
    return {
        {"timeoutLabel", box(0, 66, 320, 30, "center")},
        {"timeoutLabel_smallBanner", box(116, 13, 100, 30, "center")},
    };
}

}  // namespace ui::layouts::iphone
