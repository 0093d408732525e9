// A layout template of the card event's promotion package: the package artwork, the header near its top and the content line below the middle.
#pragma once

#include "qvlib/value.h"

namespace ui::editor::package_template {

constexpr const char* moduleName = "ui.editor.package_template";

Value definition();
void registerDefinition();

}  // namespace ui::editor::package_template
