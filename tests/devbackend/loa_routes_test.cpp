// The local backend's stored layouts for the debug client's layout test screen.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/loa_routes.h"

namespace {

using Json = nlohmann::json;

TEST(LoaRoutesTest, TheListNamesEveryStoredLayoutAndEachNameGivesItsLayout) {
    Json account = Json::object();
    // at() throws on a missing index or key, which fails the test at once instead of reading a
    // value that is not there.
    const Json list = devbackend::loaCommand("loa", Json::object(), account)->at(0);
    ASSERT_EQ(list.value("_type", ""), "debugLoaDefinitionList");
    ASSERT_EQ(list.at("list").size(), devbackend::storedLayouts().size());
    for (const Json& name : list.at("list")) {
        // Each listed name is used directly as the last part of the path, so the list and the
        // lookup have to agree on the names.
        const Json answer = devbackend::loaCommand("loa/" + name.get<std::string>(), Json::object(), account)->at(0);
        EXPECT_EQ(answer.value("_type", ""), "debugLoaDefinition");
        EXPECT_TRUE(answer.at("loa").at("layout").is_object()) << name;
        EXPECT_TRUE(answer.at("loa").at("id").is_string()) << name;
    }
    // An unknown name still gets an answer, one with an error text that repeats the name and
    // without the "loa" key.
    const Json unknown = devbackend::loaCommand("loa/nothing", Json::object(), account)->at(0);
    EXPECT_FALSE(unknown.contains("loa"));
    EXPECT_EQ(unknown.value("error", ""), "Unknown layout: nothing");
    // The same account served all the calls above, so it would show a write by any of them.
    EXPECT_TRUE(account.empty());
}

}  // namespace
