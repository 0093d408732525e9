// A layout template of the card event's promotion banner: the artwork with the portal animation, the countdown "timeoutLbl" the banner components fill each second, a motto and the header.
#pragma once

#include "qvlib/value.h"

namespace ui::editor::banner_template {

constexpr const char* moduleName = "ui.editor.banner_template";

Value definition();
void registerDefinition();

}  // namespace ui::editor::banner_template
