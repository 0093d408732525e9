// The local backend's shop: potions bought at the discounted model price, held potions drunk,
// and gems credited for a store receipt only once the backend has confirmed it.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "build_flags.h"
#include "devbackend/player_routes.h"
#include "devbackend/route_accounts.h"
#include "devbackend/shop_routes.h"
#include "server/rcdata.h"
#include "support/fixture.h"

namespace {

using Json = nlohmann::json;
using devbackend_tests::refused;
using devbackend::shopCommand;

using ShopRoutesTest = support::GameTest;

TEST_F(ShopRoutesTest, PotionsAreBoughtAtTheDiscountedPriceAndDrunkOnlyWhenHeld) {
    struct Case {
        const char* path;
        double gems, discount;
        bool accepted;
        double gemsAfter, potionsAfter;
    };
    // The potion costs 5 gems at full price, so 20 leaves 15. At 0.7 the price is 3.5, charged as
    // 4, which leaves 16. With 4 gems the purchase is refused and nothing is taken. A new player
    // already holds one potion, hence 2 after a purchase and 1 after a refusal.
    const Case cases[] = {
        {"shop/stamina_potion_1/buy", 20, 1, true, 15, 2},
        {"shop/stamina_potion_1/buy", 20, 0.7, true, 16, 2},  // 3.5 up
        {"shop2/stamina_potion_1/buy", 20, 1, true, 15, 2},
        {"shop/stamina_potion_1/buy", 4, 1, false, 4, 1},
        {"shop/no_such_item/buy", 20, 1, false, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(c.discount));
        // A fresh account for each case keeps one purchase from affecting the next.
        Json account = devbackend::newPlayer();
        account["gems"] = c.gems;
        const auto answer = shopCommand(c.path, Json::object(), account, "7", {{"potionDiscount", c.discount}});
        ASSERT_TRUE(answer);
        EXPECT_EQ(!refused(*answer), c.accepted) << *answer;
        EXPECT_EQ(account["gems"], c.gemsAfter);
        EXPECT_EQ(account["inventory"]["stamina_potion"]["count"], c.potionsAfter);
    }

    Json account = devbackend::newPlayer();
    account["stamina"] = 2;
    // Drinks the one potion a new player starts with, which leaves none and makes the same command
    // fail below.
    EXPECT_FALSE(refused(*shopCommand("user/me/inventory/stamina_potion/use", {}, account, "7", {})));
    EXPECT_EQ(account["stamina"], account["maxStamina"]);
    EXPECT_EQ(account["inventory"]["stamina_potion"]["count"], 0);
    EXPECT_TRUE(refused(*shopCommand("user/me/inventory/stamina_potion/use", {}, account, "7", {})));
    EXPECT_TRUE(refused(*shopCommand("user/me/inventory/gold_bar/use", {}, account, "7", {})));
    // A path the shop doesn't handle gives no answer at all, unlike a refusal, which is an answer
    // of type "error".
    EXPECT_FALSE(shopCommand("user/me/other", {}, account, "7", {}));
}

TEST_F(ShopRoutesTest, GemsAreCreditedOnlyForAConfirmedUnusedReceipt) {
    // The sandbox flag is set in every record, so the store case below differs from a good one
    // only in its receipt's prefix.
    const auto record = [](const std::string& pid, const std::string& receipt, const std::string& uid) {
        return server::rcdata::create({.pid = pid,
                                       .receipt = receipt,
                                       .version = "1.0",
                                       .key = build_flags::shopRequestKey,
                                       .uid = uid,
                                       .sandbox = true,
                                       .userlevel = 3,
                                       .shopitemid = pid});
    };
    // The receipt already names gems_300, so it agrees with the pid once that is changed, while
    // the hash still belongs to gems_50.
    Value tampered = record("gems_50", "sandbox:gems_300:9", "7");  // only the hash stops it
    tampered["pid"] = "gems_300";
    struct Case {
        const char* what;
        Value purchase;
        double gemsAfter;
    };
    // The order matters, because the totals run on from case to case: the first receipt brings 70,
    // its repeat adds nothing, the second adds 120 to make 190, and every later case must stay
    // there. The refused records after that carry receipt numbers not used before, so none of them
    // can fail merely as a repeat.
    const Case cases[] = {
        {"confirmed", record("gems_50", "sandbox:gems_50:1", "7"), 70},
        {"the same receipt again", record("gems_50", "sandbox:gems_50:1", "7"), 70},
        {"a second receipt", record("gems_120", "sandbox:gems_120:2", "7"), 190},
        {"changed after hashing", tampered, 190},
        {"another player's", record("gems_50", "sandbox:gems_50:3", "8"), 190},
        {"a receipt for another pack", record("gems_300", "sandbox:gems_50:4", "7"), 190},
        {"not from the sandbox store", record("gems_50", "store:gems_50:5", "7"), 190},
        {"an unknown pack", record("gems_9", "sandbox:gems_9:6", "7"), 190},
    };
    Json account = devbackend::newPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer is not looked at; the gem balance alone decides each case. The record travels
        // as JSON text inside the parameter.
        shopCommand("user/me/verifypurchase/", {{"purchase", c.purchase.dump()}}, account, "7", {});
        EXPECT_EQ(account["gems"], c.gemsAfter);
    }
}

TEST_F(ShopRoutesTest, TheShopInfoListsTheModelsGemPacksForAnIntactRecord) {
    Json account = devbackend::newPlayer();
    Value info = server::rcdata::create({.pid = "", .receipt = "", .version = "0.0", .key = build_flags::shopRequestKey,
                                         .uid = "7", .userlevel = 3});
    const auto answer = shopCommand("user/me/getshopinfo/", {{"shopinfo", info.dump()}}, account, "7", {});
    ASSERT_TRUE(answer);
    EXPECT_EQ((*answer)[0]["items"], devbackend::gemPacks());
    // The comparison above would also hold for two empty lists, so the number of packs is pinned
    // separately.
    EXPECT_EQ(devbackend::gemPacks().size(), 3u);
    // Only the hash differs from the record accepted above, so the refusal must come from the hash
    // check.
    info["hash"] = "0";
    EXPECT_TRUE(refused(*shopCommand("user/me/getshopinfo/", {{"shopinfo", info.dump()}}, account, "7", {})));
}

}  // namespace
