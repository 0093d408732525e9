#include "ui/screens/test/userinfopage_screen.h"

#include <gtest/gtest.h>

#include "util/debug/stagingserver.h"

namespace ui::screens::test {
namespace {

TEST(UserInfoPageTest, TheServerLineNamesAListedBackendAndShowsAnyOtherAddress) {
    const Value& first = util::debug::stagingserver::getServerList().at(0);
    EXPECT_EQ(serverLine(first["server_url"].get<std::string>()), "Server: " + first["name"].get<std::string>());
    EXPECT_EQ(serverLine("http://127.0.0.1:9/"), "Server: http://127.0.0.1:9/");
    EXPECT_EQ(serverLine(""), "Server: ");
}

}  // namespace
}  // namespace ui::screens::test
