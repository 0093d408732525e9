/*
 * Checks that each button of the test list opens the screen its entry names, and that the scroll
 * list screen ends up with the right number of items.
 */
#include "ui/screens/test/testlist_screen.h"

#include <gtest/gtest.h>

#include "support/press.h"
#include "ui/host_screen_fixture.h"
#include "ui/screens/test/testscreens/scrolllisttest_screen.h"

namespace ui::screens::test {
namespace {

class TestListTest : public ui_tests::HostScreenTest {};

TEST_F(TestListTest, EveryButtonPushesItsScreen) {
    auto& registry = common::ScreenRegistry::getInstance();
    for (const auto& [text, path] : TestListScreen::entries) {
        // Puts an empty screen under each path, so that only the navigation is tested and not the
        // screens themselves.
        registry.add(path, [](const Value&, const common::ScreenCallbacks&) {
            return common::screenhelper::createNewScreen();
        });
    }
    const auto list = TestListScreen::create();
    list->enter();
    ASSERT_TRUE(list->list());
    const auto& items = list->list()->getItems();
    // Items and entries are paired by index below, so their numbers have to agree before the loop
    // starts.
    ASSERT_EQ(items.size(), TestListScreen::entries.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        support::pressButtonIn(items[i]->widget);
        settleBoard();
        EXPECT_EQ(nav().getCurrentScreenName(), TestListScreen::entries[i].second);
    }
}

TEST_F(TestListTest, TheScrollListTestKeepsOnlyTheItemsAddedAfterItsClear) {
    const auto screen = testscreens::ScrollListTestScreen::create();
    ASSERT_TRUE(screen->list());
    // The items are there after create() alone; the screen is not entered.
    EXPECT_EQ(screen->list()->getItems().size(), 15u);
}

}  // namespace
}  // namespace ui::screens::test
