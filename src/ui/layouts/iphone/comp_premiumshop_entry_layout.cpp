#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value premiumshopEntryLayout() {
    return {
        {"buyInBtn", box(-55, -30, 0, 0, "bottomRight")},
        {"oldPricePromo", box(-45, -50, 0, 0, "bottomRight")},
        {"discountLine", box(0, 0, 0, 0, "center")},
        // Written with a capital C, which no anchor matches: the badge is placed without one.
        {"premiumBatch", box(-26, -30, 0, 0, "CenterLeft")},
        {"topSpecialOfferLabel", box(0, -12, 0, 0, "center")},
        {"bottomSpecialOfferLabel", box(0, 2, 0, 0, "center")},
        {"bottom2SpecialOfferLabel", box(0, 12, 0, 0, "center")},
        {"blinkingStar", box(45, 5, 0, 0, "centerLeft")},
    };
}

}  // namespace ui::layouts::iphone
