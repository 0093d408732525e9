#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// An item of the shop: its picture on the left, texts in the middle, the buy button on the right.
Value shopEntryLayout() {
    return {
        {"typeImage", at(40, 0, "centerLeft")},
        {"typeImagePotion", at(40, 0, "centerLeft")},
        {"bgImageForText", box(10, 0, 160, 60, "center")},
        {"textLabel", box(10, -15, 150, 30, "center")},
        {"itemCountLabel", box(10, 12, 150, 20, "center")},
        {"restoreLabel", box(10, 28, 150, 20, "center")},
        {"potionStock", at(60, 25, "centerLeft")},
        {"buyNowButton", box(-50, 0, 0, 0, "centerRight")},
        {"cardpackInfo1", at(10, -20, "center")},
        {"cardpackInfo2", at(10, 0, "center")},
        {"cardpackInfo3", at(10, 20, "center")},
    };
}

}  // namespace ui::layouts::iphone
