/*
 * Centres the 90 x 128 card image and sets the deck icon by its right edge.
 */
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value cardV3Layout() {
    return {{"cardImage", box(0, 0, 90, 128, "center")}, {"inDeckIcon", box(-14, 16, 23, 17, "centerRight")}};
}

}  // namespace ui::layouts::iphone
