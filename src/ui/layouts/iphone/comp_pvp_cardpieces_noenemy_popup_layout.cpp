/*
 * Hangs the message from the top edge and the button from the bottom edge, so both follow the
 * popup's height.
 */
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value pvpCardPiecesNoEnemyPopupLayout() {
    return {{"errorMsg", box(0, 30, 210, 75, "topCenter")}, {"completeBtn", at(0, -30, "bottomCenter")}};
}

}  // namespace ui::layouts::iphone
