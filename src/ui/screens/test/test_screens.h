// The debug build's test screens: the debug user page, the cheat keypad, the backend chooser and
// what they open. They are registered only in the debug build kind; a release build has none.
#pragma once

namespace ui::screens::test {

void registerScreens();

}  // namespace ui::screens::test
