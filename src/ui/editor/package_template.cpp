/*
 * Describes the package as a root "rect" with a header and one content line, and registers the
 * function under moduleName.
 */
#include "ui/editor/package_template.h"

#include "ui/common/view_factory.h"
#include "ui/editor/template_parts.h"

namespace ui::editor::package_template {

using namespace template_parts;

Value definition() {
    Value content = label("1 Arcane Token", at(0, 40), 14, 2);
    content["style"] = "defaultBold";
    content["layout"]["scale"] = 1;
    // The label helper writes a fontSize each time, so the 14 passed above does not reach the
    // result.
    content.erase("fontSize");
    return rooted("rect", image("vovediraro_promo_package.png", 0, 0, 0),
                  {{"headerLbl", header("VOVEDI RARO", 0, -100, 250)}, {"label1", content}});
}

void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::editor::package_template
