// The local backend's promotion offer: sent with the promotions until bought or held back, and
// bought once, for gems the account has.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/player_routes.h"
#include "devbackend/promotion_popups.h"
#include "devbackend/route_accounts.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::refused;
using devbackend::promotionOfferCommand;

// Built from the offer's own id, so the path follows when the id changes.
const std::string buyPath = std::string("shop2/") + devbackend::promotionOfferId + "/buy";

// The item needs an entry in the inventory, because operator[] on a const object must not be given
// a missing key. Only a missing count inside the entry reads as 0.
double count(const Json& account, const char* item) { return account["inventory"][item].value("count", 0.0); }

TEST(PromotionPopupsTest, TheOfferIsBoughtOnceForGemsTheAccountHas) {
    struct Case {
        const char* what;
        double gems;
        bool accepted;
        double gemsAfter;
    };
    // The offer costs 15 gems: 20 - 15 leaves 5, 15 - 15 leaves 0 and is still accepted, and 14 is
    // refused with the gems untouched.
    const Case cases[] = {
        {"enough", 20, true, 5},
        {"the last gems", 15, true, 0},
        {"too few", 14, false, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json account = devbackend::newPlayer();
        account["gems"] = c.gems;
        // The client state keeps this value as a string of JSON text, not as an array.
        // "firstQuest" has to be in it, or the offer would be held back below and the refused case
        // would find no promotion either.
        account["clientState"]["tutorialv3"] = R"(["welcome","firstQuest"])";
        const double stamina = count(account, "stamina_potion"), mana = count(account, "mana_potion");
        const auto answer = promotionOfferCommand(buyPath, account);
        ASSERT_TRUE(answer);
        // Dereferencing the answer is allowed only after the ASSERT above. Both directions are
        // checked here: an accepted purchase must not be refused and a refused one must be.
        ASSERT_EQ(refused(*answer), !c.accepted) << answer->dump();
        EXPECT_EQ(account["gems"].get<double>(), c.gemsAfter);
        EXPECT_EQ(count(account, "stamina_potion"), stamina + (c.accepted ? 3 : 0));
        EXPECT_EQ(count(account, "mana_potion"), mana + (c.accepted ? 2 : 0));
        if (c.accepted) {
            EXPECT_EQ((*answer)[0]["_type"], "buyed_items");
            EXPECT_EQ((*answer)[0]["items"], devbackend::promotionOffer("h")["rewards"]);
        }

        // Bought, it is no longer offered and refused from then on.
        Json promotions = Json::array();
        // The offer is appended to the last argument, so an array left empty means that nothing
        // was offered.
        devbackend::addPromotionOffer("promotions", account, Json::object(), "h", promotions);
        EXPECT_EQ(promotions.empty(), c.accepted);
        // With 100 gems the price is no obstacle, so a refusal can come only from the earlier
        // purchase. The account that was short before can now buy.
        account["gems"] = 100;
        EXPECT_EQ(refused(*promotionOfferCommand(buyPath, account)), c.accepted);
    }
    Json account = devbackend::newPlayer();
    // An empty optional, not a refusal: another item's path is left to the shop.
    EXPECT_FALSE(promotionOfferCommand("shop2/stamina_potion_1/buy", account)) << "the shop's items are not the offer";
}

TEST(PromotionPopupsTest, TheOfferGoesOutWithThePromotionsUnlessHeldBack) {
    Json account = devbackend::newPlayer();
    account["clientState"]["tutorialv3"] = R"(["welcome","firstQuest"])";
    const Json fresh = devbackend::newPlayer();
    // This player has begun the tutorial but "firstQuest" is still missing, which holds the offer
    // back just as an empty start does.
    Json onTheMap = devbackend::newPlayer();
    onTheMap["clientState"]["tutorialv3"] = R"(["welcome"])";
    struct Case {
        const char* path;
        Json config;
        // A reference, so the accounts have to be declared before the cases and outlive them.
        const Json& account;
        bool sent;
    };
    // Without the config key the offer is sent, so only an explicit false turns it off. Any path
    // other than the promotions adds nothing, whatever the account.
    const Case cases[] = {
        {"promotions", Json::object(), account, true},
        {"promotions", {{"promotionPopup", true}}, account, true},
        {"promotions", {{"promotionPopup", false}}, account, false},
        {"user/me", Json::object(), account, false},
        // A new player meets the tutorial on the quest map first.
        {"promotions", Json::object(), fresh, false},
        {"promotions", Json::object(), onTheMap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.config.dump());
        Json answer = Json::array();
        devbackend::addPromotionOffer(c.path, c.account, c.config, "127.0.0.1:4711", answer);
        ASSERT_EQ(answer.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        EXPECT_EQ(answer[0]["_type"], "promo_popup_v2");
        const Json& offer = answer[0]["popups"].at(0);
        EXPECT_EQ(offer["id"], devbackend::promotionOfferId);
        // rfind with position 0 can match only at the start, so this tests for the prefix. The
        // host is the one passed in above.
        EXPECT_EQ(offer["popupImage"].get<std::string>().rfind("remoteAsset://127.0.0.1:4711/assets/", 0), 0u);
        EXPECT_EQ(offer["cost"], (Json{{"amount", 15}, {"currency", "gems"}}));
        EXPECT_TRUE(offer.contains("promoPackage"));
    }
}

}  // namespace
