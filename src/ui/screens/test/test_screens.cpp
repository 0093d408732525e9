/*
 * Runs each module's registerDefinition first, then hands the screen registry one factory per
 * path. A factory ignores the value and callbacks it is given and calls the screen's static
 * create(), so registering a screen does not build it here. The path constants come from the
 * screens' own headers, and the same constants are what the buttons of these screens later push.
 */
#include "ui/screens/test/test_screens.h"

#include "build_flags.h"
#include "ui/common/screenregistry.h"
#include "ui/editor/banner_template.h"
#include "ui/editor/booster_pre_template.h"
#include "ui/editor/booster_promo_template.h"
#include "ui/editor/booster_template.h"
#include "ui/editor/package_template.h"
#include "ui/screens/debug/def_editor.h"
#include "ui/screens/test/cardpiece_loa_test.h"
#include "ui/screens/debug/editor_screen.h"
#include "ui/screens/test/animation_screen.h"
#include "ui/screens/test/loa_screen.h"
#include "ui/screens/test/serverselection_screen.h"
#include "ui/screens/test/testlist_screen.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_def.h"
#include "ui/screens/test/testscreens/cheat/cheatmenu_screen.h"
#include "ui/screens/test/testscreens/fighttest_screen.h"
#include "ui/screens/test/testscreens/scrolllisttest_screen.h"
#include "ui/screens/test/userinfopage_screen.h"

namespace ui::screens::test {

namespace {

// Registers the screen type under the path, built without arguments.
template <typename Screen>
void add(const char* path) {
    // Screen needs a static create() whose result converts to ScreenPtr; a type without one fails
    // to compile at the add<...> call.
    common::ScreenRegistry::getInstance().add(
        path, [](const Value&, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            return Screen::create();
        });
}

}  // namespace

void registerScreens() {
    // In a release build this returns before the first registration, so neither definitions nor
    // paths are entered. The function is no template, so the statements below are still compiled
    // there and have to stay valid in both kinds of build.
    if constexpr (build_flags::release) return;
    testscreens::cheat::cheatmenu_def::registerDefinition();
    debug::def_editor::registerDefinition();
    cardpiece_loa_test::registerDefinition();
    editor::banner_template::registerDefinition();
    editor::booster_pre_template::registerDefinition();
    editor::booster_template::registerDefinition();
    editor::booster_promo_template::registerDefinition();
    editor::package_template::registerDefinition();
    add<debug::EditorScreen>(debug::editorScreenPath);
    add<UserInfoPageScreen>(userInfoPagePath);
    add<ServerSelectionScreen>(serverSelectionPath);
    add<TestListScreen>(testListPath);
    add<LoaScreen>(loaScreenPath);
    add<AnimationScreen>(animationScreenPath);
    add<testscreens::cheat::CheatMenuScreen>(testscreens::cheat::cheatMenuPath);
    add<testscreens::FightTestScreen>(testscreens::fightTestPath);
    add<testscreens::ScrollListTestScreen>(testscreens::scrollListTestPath);
}

}  // namespace ui::screens::test
