// The cheat keypad's view definition: a three-column digit pad with "<-", "clear" and "sync",
// the code label with its submit button, and the reply label, every element centre-anchored in
// points from the centre of the screen.
#pragma once

#include "qvlib/value.h"

namespace ui::screens::test::testscreens::cheat::cheatmenu_def {

constexpr const char* moduleName = "ui.screens.test.testscreens.cheat.cheatmenu_def";

Value definition();
// Registers the definition module with the view factory's definition registry.
void registerDefinition();

}  // namespace ui::screens::test::testscreens::cheat::cheatmenu_def
