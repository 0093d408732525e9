// The view editor's console: the captions and values of its command and parameter rows.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::debug::def_editor {

constexpr const char* moduleName = "ui.screens.debug.def_editor";

Value definition();
void registerDefinition();

}  // namespace ui::screens::debug::def_editor
