/*
 * Stacks the boss preparation screen about the centre: the deck spans y -147.5 to -52.5, the
 * button stripe sits at 30 and the label spans 55 to 85.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value bossPrepareSceneLayout() {
    return {
        {"bossDeck", box(0, -100, 320, 95, "center")},
        {"fightBossBtn", box(0, 0, 0, 0, "center")},
        {"startQuestBtnStripe", box(0, 30, 0, 0, "center")},
        {"selectLabel", box(0, 70, 260, 30, "center")},
        {"manaBook", box(-132, 148, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone
