// The sample social-network records: answered for the two social commands only, each record with
// the fields the client's social overlays need to show it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/social_samples.h"

namespace {

using Json = nlohmann::json;

TEST(SocialSamples, AnswerTheSocialCommandsWithShowableRecords) {
    const auto popups = devbackend::socialSampleCommand("facebook/setToken/");
    ASSERT_TRUE(popups);
    ASSERT_EQ(popups->at(0).value("_type", ""), "facebook_popups");
    int invites = 0;
    // Nested fields are read with at(), which throws when one is missing and so fails the test,
    // while value() turns a missing type into an empty string that the check on the type then
    // rejects.
    for (const Json& popup : popups->at(0).at("popups")) {
        SCOPED_TRACE(popup.dump());
        const std::string type = popup.value("type", "");
        EXPECT_TRUE(type == "login" || type == "invite");
        EXPECT_TRUE(popup.at("header").at("text").is_string());
        EXPECT_TRUE(popup.at("rewardInfo").at("textColor").is_object());
        if (type == "invite") {
            ++invites;
            EXPECT_FALSE(popup.at("invitePopup").at("friendList").empty());
        }
    }
    // Exactly one invite is expected, which also proves that the friend list check inside the loop
    // has run.
    EXPECT_EQ(invites, 1);

    const auto finished = devbackend::socialSampleCommand("facebook/getFinishedRequests/");
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->at(0).value("_type", ""), "finished_facebook_requests");
    for (const Json& request : finished->at(0).at("finishedRequests")) {
        EXPECT_TRUE(request.at("rewardInfo").at("color").is_object());
        EXPECT_TRUE(request.at("text").is_string());
    }

    // A command with the same "facebook/" prefix that is neither of the two above gets an empty
    // optional, so the prefix alone is not enough for an answer.
    EXPECT_FALSE(devbackend::socialSampleCommand("facebook/getRequestList"));
}

}  // namespace
