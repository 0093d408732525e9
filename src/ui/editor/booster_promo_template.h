// A layout template of a booster on sale at a discount: the discount badge at the top right with its percentage and countdown, the end of the sale, the header and the description lines.
#pragma once

#include "qvlib/value.h"

namespace ui::editor::booster_promo_template {

constexpr const char* moduleName = "ui.editor.booster_promo_template";

Value definition();
void registerDefinition();

}  // namespace ui::editor::booster_promo_template
