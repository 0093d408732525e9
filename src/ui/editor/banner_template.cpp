/*
 * Describes the banner as one root element "rect" with its children and registers it under
 * moduleName. The registry receives the function, not a finished value.
 */
#include "ui/editor/banner_template.h"

#include "ui/common/view_factory.h"
#include "ui/editor/template_parts.h"

namespace ui::editor::banner_template {

using namespace template_parts;

Value definition() {
    Value root = image("vovediraro_promo_active.png", 0, 0, 0);
    // The image helper takes no scale, so it is written into the layout that the helper made.
    root["layout"]["scale"] = 0.25;
    return rooted("rect", root,
                  {{"bgImg", animation("vovediraro_portal", -80, 0, 0.8, 1)},
                   {"bgImg2", animation("booster_over_glow", -80, 0, 4, 1)},
                   {"timeoutLbl", timer("TIMEOUT", 60, 30)},
                   {"textLbl", [] {
                        // The position carries no size, so this label becomes 160 x 20.
                        Value made = label("Let the Chase Begin", at(60, 8), 14, 5);
                        made["style"] = "defaultBold";
                        return made;
                    }()},
                   {"headerLbl", header("VOVEDI RARO", 40, -25, 250)}});
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::editor::banner_template
