/*
 * Builds the discounted booster's layout and registers its function under moduleName. The two
 * badge texts are made first because their layouts need a rotation, which the label helpers take
 * no argument for; all parts then go under the root "bgImg".
 */
#include "ui/editor/booster_promo_template.h"

#include "ui/common/view_factory.h"
#include "ui/editor/template_parts.h"

namespace ui::editor::booster_promo_template {

using namespace template_parts;

Value definition() {
    Value promo = label("50%", at(85, -140, 50, 50), 20, 5);
    promo["layout"]["rotation"] = 13;
    // Same x and same rotation as the percentage, and 22 lower (-118 against -140), so both lines
    // tilt together on the badge.
    Value discount = timer("DISC-TIMEOUT", 85, -118, 50);
    discount["layout"]["rotation"] = 13;
    // The description lines give no size and become 160 x 20 each. Backdrops and strips use zOrder
    // 1 and the texts 2 to 5, so texts rank above them.
    return rooted("bgImg", image("booster3_dh_draw-en.png", 0, 0, 1),
                  {{"timeoutbg", image("booster_ends_overlay2.png", 0, 60, 1)},
                   {"boosterEndsTimerLbl", timer("TIMEOUT", 0, 62)},
                   {"preTimerLbl", timer("TIMEOUT", 0, 62)},
                   {"textLbl", label("look inside", at(0, 10, 70, 30), 14, 5)},
                   {"tokenImg", tokenImage(140)},
                   {"tokenCount", tokenCount(140)},
                   {"warnBg", warningStrip(85)},
                   {"warnLbl", warning(85)},
                   {"promoBg", image("promo_bg.png", 85, -130, 1)},
                   {"promoLbl", promo},
                   {"discountTimerLbl", discount},
                   {"headerLbl", header("xxxxxxxxxxxxVOVEDIRAROxxxxxxxxxxx", 0, -130, 200)},
                   {"description1", withColor(label("VOVEDI RARO Cards only", at(0, -95), 14, 2), 255, 145, 26)},
                   {"description2", withColor(label("contains heroic cards", at(0, -75), 12, 2), 214, 66, 231)},
                   {"description3", withColor(label("chance of LEGENDARY Cards", at(0, -58), 12, 2), 246, 186, 32)}});
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::editor::booster_promo_template
