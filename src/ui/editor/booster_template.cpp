/*
 * Builds the layout of a booster on sale and registers its function under moduleName. The header
 * and the first description line are prepared separately, since they differ from what the helpers
 * give by default, and then join the other children under the root "bgImg".
 */
#include "ui/editor/booster_template.h"

#include "ui/common/view_factory.h"
#include "ui/editor/template_parts.h"

namespace ui::editor::booster_template {

using namespace template_parts;

Value definition() {
    // The local variable hides the helper of the same name, hence the qualified call. The text is
    // 11 characters plus 25 times " W", 61 in all, in a box 230 wide.
    Value header = template_parts::header("VOVEDI RARO" + [] {
        std::string repeated;
        for (int i = 0; i < 25; ++i) repeated += " W";
        return repeated;
    }(), 0, -130, 230);
    header["lineSpacing"] = 99999;
    // The explicit 230 x 30 box replaces the 160 x 20 that the other two description lines fall
    // back to.
    Value description1 = withColor(label("DRAGONS &", at(0, -95, 230, 30), 12, 2), 255, 145, 26);
    // The key "heroicIcn" holds an animation here instead of an image.
    return rooted("bgImg", image("booster3_dh_draw-en.png", 0, 0, 1),
                  {{"timeoutbg", image("booster_ends_overlay2.png", 0, 60, 1)},
                   {"discountTimerLbl", timer("DISC-TIMEOUT", 0, 40)},
                   {"boosterEndsTimerLbl", timer("TIMEOUT", 0, 62)},
                   {"preTimerLbl", timer("TIMEOUT", 0, 62)},
                   {"textLbl", label("look inside", at(0, 10, 70, 30), 14, 5)},
                   {"tokenImg", tokenImage(140)},
                   {"tokenCount", tokenCount(140)},
                   {"warnBg", warningStrip(85)},
                   {"warnLbl", warning(85)},
                   {"headerLbl", header},
                   {"description1", description1},
                   {"description2", withColor(label("VOVEDI RARO Cards", at(0, -75), 12, 2), 255, 145, 26)},
                   {"description3", withColor(label("guaranteed: Legendary", at(0, -58), 12, 2), 246, 186, 32)},
                   {"containsLabel", containsLabel(110)},
                   {"commonIcn", image("contains_common.png", 10, 110, 1)},
                   {"rareIcn", image("contains_rare.png", 40, 110, 1)},
                   {"heroicIcn", animation("contains_legendary_glow", 70, 110, 1, 1)}});
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::editor::booster_template
