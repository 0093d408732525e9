/*
 * Feeds canned server messages through the test backend and checks what the managers and listeners
 * make of them. The fixture reads the canned data and stamps a type on records that need one; a
 * single receive call then delivers six messages in order. The quest status, card sets and popup
 * are read back from the manager singletons, while the last three messages are checked through the
 * events heard.
 */
#include "server/server_test_data.h"

#include <gtest/gtest.h>

#include "game/facebookmanager.h"
#include "game/player_backend.h"
#include "game/promotionmanager.h"
#include "game/setsmanager.h"

namespace server {
namespace {

class ServerTestDataTest : public player_tests::PlayerStateTest {
protected:
    const Value data = server_test_data::get();
    // The record is taken by value, so the stamp goes on the parameter and the result can be built
    // inline.
    Value typed(const char* type, Value record) {
        record["_type"] = type;
        return record;
    }
};

TEST_F(ServerTestDataTest, TheManagersTakeTheCannedMessagesAsTheBackendsOwn) {
    auto& facebook = game::FacebookManager::getInstance();
    auto& sets = game::SetsManager::getInstance();
    auto& promotions = game::PromotionManager::getInstance();
    // Listening starts before the messages arrive, so the events they raise end up in heard.
    listen(backend(), {"facebookRequestListReceived", "facebookError", "facebookRewardReceived"});
    receive(Value::array({data["facebook_friend_queststatus"],
                          typed("card_sets", {{"sets", data["sets"]}}),
                          typed("promo_popup_v2", {{"popups", Value::array({data["promoPopup"]})}}),
                          data["facebook_request_list"], data["facebook_error"], data["facebook_reward"]}));

    EXPECT_EQ(facebook.getFriendQuestStatus()["q1_3"]["name"], "Tarik");
    // A wrong count stops the test here, before the indexing below.
    ASSERT_EQ(sets.getSets().size(), 2u);
    EXPECT_EQ(sets.getSets()[0]["cards"].size(), 8u);
    EXPECT_EQ(sets.getSets()[1]["cards"].size(), 5u);
    ASSERT_EQ(promotions.pendingPopups().size(), 1u);
    EXPECT_EQ(promotions.pendingPopups()[0]["id"], "popup-starter");
    std::vector<std::string> names;
    for (const auto& [name, message] : heard) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"facebookRequestListReceived", "facebookError", "facebookRewardReceived"}));
}

}  // namespace
}  // namespace server
