#include "util/debug/stagingserver.h"

#include <gtest/gtest.h>

#include "kestrune.h"
#include "support/fixture.h"

namespace {

namespace staging = util::debug::stagingserver;

class StagingServerTest : public support::GameTest {};

TEST_F(StagingServerTest, ListOfTheActiveGameAndLookups) {
    const Value& list = staging::getServerList();
    EXPECT_EQ(&list, &staging::getServerList());
    if (kestrune::enabled()) {
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[3]["name"], "RC Environment (ks1)");
        EXPECT_EQ(list[3]["importance"], 1);
    } else {
        ASSERT_EQ(list.size(), 8u);
    }
    for (const Value& entry : list) {
        const std::string url = entry["server_url"];
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_EQ(url.back(), '/');
        EXPECT_EQ(staging::getServerNameFromURL(url), staging::getServerNameFromURL(*staging::getServerURLByName(entry["name"])));
    }
    EXPECT_EQ(staging::getServerURLByName("Staging 2"), "https://staging2.zorvane.example.net/api/");
    EXPECT_FALSE(staging::getServerURLByName("nowhere"));
    EXPECT_FALSE(staging::getServerNameFromURL("https://nowhere.example.net/"));
}

}  // namespace
