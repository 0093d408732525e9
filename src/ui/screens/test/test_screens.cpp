#include "ui/screens/test/test_screens.h"

#include "build_flags.h"
#include "ui/screens/test/serverselection_screen.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"
#include "ui/screens/test/userinfopage_screen.h"

namespace ui::screens::test {

void registerScreens() {
    if constexpr (build_flags::release) return;
    registerUserInfoPage();
    registerServerSelection();
    testscreens::cheat::registerScreen();
}

}  // namespace ui::screens::test
