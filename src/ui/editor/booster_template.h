// A layout template of a booster on sale: the end of the sale under a timer backdrop, the discount countdown above it, a warning strip, the header with its description lines and the row of rarities (the legendary one glowing).
#pragma once

#include "qvlib/value.h"

namespace ui::editor::booster_template {

constexpr const char* moduleName = "ui.editor.booster_template";

Value definition();
void registerDefinition();

}  // namespace ui::editor::booster_template
