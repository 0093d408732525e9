/*
 * Checks the server line of the user info page and the memory readout that the page switches on
 * and off. The readout is state shared between pages: one page can end what another has started.
 */
#include "ui/screens/test/userinfopage_screen.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "ui/host_screen_fixture.h"
#include "util/debug/stagingserver.h"

namespace ui::screens::test {
namespace {

TEST(UserInfoPageTest, TheServerLineNamesAListedBackendAndShowsAnyOtherAddress) {
    const Value& first = util::debug::stagingserver::getServerList().at(0);
    EXPECT_EQ(serverLine(first["server_url"].get<std::string>()), "Server: " + first["name"].get<std::string>());
    EXPECT_EQ(serverLine("http://127.0.0.1:9/"), "Server: http://127.0.0.1:9/");
    EXPECT_EQ(serverLine(""), "Server: ");
}

class UserInfoPageScreenTest : public ui_tests::HostScreenTest {};

// "Activate Memory Logging" toggles one running readout on top, which outlives the page; a later
// page switches that same readout off.
TEST_F(UserInfoPageScreenTest, MemoryLoggingTogglesOneReadoutThatOutlivesThePage) {
    auto page = UserInfoPageScreen::create();
    page->togglePerformance();
    const auto readout = page->performance();
    ASSERT_TRUE(readout);
    EXPECT_TRUE(readout->isEnabled());
    const auto& root = platform::display::Stage::getInstance().root();
    EXPECT_EQ(root.children().back(), readout->container());
    // The local pointer keeps the readout object alive in any case, so what shows that it outlives
    // the page is its container, still on the stage after 100 ms.
    page.reset();
    platform::runtime::Runtime::getInstance().advance(100);
    ASSERT_TRUE(readout->container());
    EXPECT_TRUE(readout->container()->parent());

    auto later = UserInfoPageScreen::create();
    later->togglePerformance();
    EXPECT_FALSE(later->performance());
    EXPECT_FALSE(readout->isEnabled());
    // Either a missing container or one without a parent counts as taken off the stage.
    EXPECT_TRUE(!readout->container() || !readout->container()->parent());
    later->togglePerformance();
    ASSERT_TRUE(later->performance());
    EXPECT_NE(later->performance(), readout);
    // Switches the new readout off again, as it would otherwise outlive this test's page.
    later->togglePerformance();
}

}  // namespace
}  // namespace ui::screens::test
