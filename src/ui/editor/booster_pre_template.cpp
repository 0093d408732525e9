/*
 * Assembles the layout from the shared template pieces under the root "bgImg" and registers its
 * function under moduleName.
 */
#include "ui/editor/booster_pre_template.h"

#include "ui/common/view_factory.h"
#include "ui/editor/template_parts.h"

namespace ui::editor::booster_pre_template {

using namespace template_parts;

Value definition() {
    // The rarity caption and its three icons share y 95, with the icons 30 apart at x 10, 40 and
    // 70. The timers have zOrder 4, so they rank above the artwork at 1.
    return rooted("bgImg", image("booster3_dh_draw-en-pre.png", 0, 0, 1),
                  {{"discountTimerLbl", timer("TIMEOUT", 0, 60)},
                   {"boosterEndsTimerLbl", timer("TIMEOUT", 0, 60)},
                   {"preTimerLbl", timer("TIMEOUT", 0, 60)},
                   {"headerLbl", header("VOVEDI RARO", 0, -130, 250)},
                   {"textLbl", label("coming soon:", at(0, 35), 14, 5)},
                   {"tokenImg", tokenImage(130)},
                   {"tokenCount", tokenCount(130)},
                   {"containsLabel", containsLabel(95)},
                   {"commonIcn", image("contains_common.png", 10, 95, 1)},
                   {"rareIcn", image("contains_rare.png", 40, 95, 1)},
                   {"heroicIcn", image("contains_heroic.png", 70, 95, 1)}});
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::editor::booster_pre_template
