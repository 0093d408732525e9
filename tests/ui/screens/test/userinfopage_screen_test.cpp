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

// "Activate Memory Logging" brings the running readout up once, on top, and it stays after the
// page.
TEST_F(UserInfoPageScreenTest, MemoryLoggingShowsOneRunningReadoutThatOutlivesThePage) {
    auto page = UserInfoPageScreen::create();
    page->showPerformance();
    const auto readout = page->performance();
    ASSERT_TRUE(readout);
    EXPECT_TRUE(readout->isEnabled());
    page->showPerformance();
    EXPECT_EQ(page->performance(), readout);
    const auto& root = platform::display::Stage::getInstance().root();
    EXPECT_EQ(root.children().back(), readout->container());
    page.reset();
    platform::runtime::Runtime::getInstance().advance(100);
    EXPECT_TRUE(readout->container()->parent());
    readout->container()->removeSelf();
}

}  // namespace
}  // namespace ui::screens::test
