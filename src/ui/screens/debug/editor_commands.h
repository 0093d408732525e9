// The view editor's console commands, by name (matched without regard to case). A command that
// needs a value asks for it with the editor's parameter prompt; one that works on the selected
// element fails at once, asking nothing, while none is selected.
#pragma once

#include <map>
#include <string>

#include "ui/screens/debug/editor_screen.h"

namespace ui::screens::debug::editor_commands {

const std::map<std::string, Command>& commandTable();

}  // namespace ui::screens::debug::editor_commands
