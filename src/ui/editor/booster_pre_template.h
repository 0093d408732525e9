// A layout template of a booster before its sale starts. It holds all three timer labels on one spot, as every booster layout must; the booster list entry shows only the pre-sale countdown.
#pragma once

#include "qvlib/value.h"

namespace ui::editor::booster_pre_template {

constexpr const char* moduleName = "ui.editor.booster_pre_template";

Value definition();
void registerDefinition();

}  // namespace ui::editor::booster_pre_template
