// The debug build's test screens: the debug user page, the cheat keypad, the backend chooser and
// what they open, and the view editor with its console and layout templates. They are registered
// only in the debug build kind; a release build has none.
#pragma once

namespace ui::screens::test {

void registerScreens();

}  // namespace ui::screens::test
