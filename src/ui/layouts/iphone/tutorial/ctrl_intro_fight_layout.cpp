/*
 * Builds the layout group of two decks mirrored about the centre, placed as in the quest screen.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::tutorial {

Value introFightControllerLayout() {
    return {{"bossDeck", box(0, -100, 320, 95, "center")}, {"playerDeck", box(0, 100, 320, 95, "center")}};
}

}  // namespace ui::layouts::iphone::tutorial
