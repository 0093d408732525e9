/*
 * Builds the group of an opened booster by adding the card pile, the draw line, the offer labels
 * and the corner buttons to the shared buy button entries.
 */
#include "ui/layouts/iphone/comp_booster_buy_button.h"
#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The line "DRAW n OUT OF m INCLUDING:" is laid out label after label from the first one's x.
Value openedBoosterLayout() {
    Value group = boosterBuyButton();
    // All five parts of the draw line hold x -120, so they overlap until the labels are measured
    // and shifted. The two counts stand 3 lower than the words, at -127 against -130 from the
    // bottom edge.
    group.update(Value{
        {"infoBtn", box(40, -40, 0, 0, "bottomLeft")},
        {"dissBtn", box(40, -40, 0, 0, "bottomLeft")},
        {"cards", box(0, -100, 0, 0, "bottomCenter")},
        {"pile", box(0, -100, 0, 0, "bottomCenter")},
        {"topRearCard", box(0, -104, 0, 0, "bottomCenter")},
        {"drawLabel", box(-120, -130, 0, 0, "bottomCenter")},
        {"drawCardCountLbl", box(-120, -127, 0, 0, "bottomCenter")},
        {"outOfLbl", box(-120, -130, 0, 0, "bottomCenter")},
        {"cardAmmountLbl", box(-120, -127, 0, 0, "bottomCenter")},
        {"includingLbl", box(-120, -130, 0, 0, "bottomCenter")},
        {"chanceLbl", box(-35, -36, 0, 0, "bottomCenter")},
        {"validTimeLbl", box(-35, -18, 0, 0, "bottomCenter")},
        {"toGetLbl", box(0, -150, 0, 0, "bottomCenter")},
        {"additionalDrawLbl", box(0, -165, 0, 0, "bottomCenter")},
    });
    return group;
}

}  // namespace ui::layouts::iphone
