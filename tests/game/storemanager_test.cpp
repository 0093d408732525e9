/*
 * Runs purchases and product lists through the StoreManager singleton with a scripted store and
 * recorded backend traffic. A purchase takes the lifecycle machine from SERVER_SYNCED to SHOP,
 * waits there until the script finishes, and returns with one purchaseFinished event; only a
 * purchased transaction also sends a receipt. The fixture lays the ground for that path with a
 * model holding one pack, a user record and the two states.
 */
#include "game/storemanager.h"

#include <gtest/gtest.h>

#include "game/lifecyclemanager.h"
#include "game/states/shop.h"
#include "game/usermanager.h"
#include "platform/native/alerts.h"
#include "game/player_backend.h"
#include "qvlib/loca/localizationmanager.h"
#include "game/scripted_store.h"
#include "server/rcdata.h"

namespace {

using game::StoreManager;
using store_tests::ScriptedStore;

class StoreManagerTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        Value model = PlayerStateTest::model();
        // The pack has to be in the model before loadModel(), since getProducts() answers from
        // there until the backend sends a list.
        model["premiumShopInfo"] = {{"items", Value::array({pack})}};
        loadModel(model);
        // The id comes back as the receipt's uid, and the 10 gems are the balance that a purchase
        // must leave alone.
        receive({{{"_type", "user"}, {"id", "42"}, {"level", 3}, {"gems", 10}}});
        server_tests::enterInertState("SERVER_SYNCED");
        machine().addState(game::states::Shop::create());
        listen(store(), {"purchaseFinished", "productsReceived"});
    }

    static StoreManager& store() { return StoreManager::getInstance(); }
    static game::StateMachine& machine() { return game::LifecycleManager::getInstance().machineForTests(); }
    static std::string current() { return machine().getCurrentState().value_or(""); }

    const Value pack = {{"id", "gems_50"}, {"title", "Pouch of Gems"}, {"amount", 50}, {"price", "0.99"}};
};

TEST_F(StoreManagerTest, AStorePurchaseRunsInShopAndEndsOnceWhateverItsState) {
    for (const char* state : {"purchased", "cancelled", "failed"}) {
        SCOPED_TRACE(state);
        heard.clear();
        // The three rounds share one fixture. Moving the start mark past the requests made so far
        // keeps the receipt of the purchased round out of the counts for the cancelled and failed
        // ones.
        firstCommand_ = transport_->requests().size();
        const auto scripted = std::make_shared<ScriptedStore>(state, "sandbox:gems_50:1");
        store().useStore(scripted);
        // True means that the purchase has started, not that it is paid: no purchaseFinished is
        // heard until finish().
        EXPECT_TRUE(store().purchase(pack));
        EXPECT_EQ(current(), "SHOP");
        EXPECT_EQ(scripted->bought, std::vector<Value>{"gems_50"});
        EXPECT_EQ(heardCount("purchaseFinished"), 0u);

        scripted->finish();
        EXPECT_EQ(current(), "SERVER_SYNCED");
        ASSERT_EQ(heardCount("purchaseFinished"), 1u);
        EXPECT_EQ(heard[0].second["transaction"]["state"], state);
        EXPECT_EQ(heard[0].second["title"], "Pouch of Gems");

        std::vector<Value> receipts;
        for (const auto& command : sent()) {
            // The receipt travels as JSON text inside the JSON body, so it has to be parsed a
            // second time before its fields can be compared.
            if (command.path == "user/me/verifypurchase/") receipts.push_back(Value::parse(command.body["purchase"].get<std::string>()));
        }
        ASSERT_EQ(receipts.size(), std::string(state) == "purchased" ? 1u : 0u);
        if (!receipts.empty()) {
            EXPECT_EQ(receipts[0]["pid"], "gems_50");
            EXPECT_EQ(receipts[0]["receipt"], "sandbox:gems_50:1");
            EXPECT_EQ(receipts[0]["uid"], "42");
            // The parsed receipt already contains its hash, so this holds only if hashOf() gives
            // the same result with that field present.
            EXPECT_EQ(receipts[0]["hash"], server::rcdata::hashOf(receipts[0]));
        }
        // The gems come only with the backend's user record.
        EXPECT_EQ(game::UserManager::getInstance().getGems(), 10);
    }
}

TEST_F(StoreManagerTest, WithoutAStoreAPurchaseStartsNothingAndSaysTheShopIsNotReachable) {
    // No useStore() call comes before this, so purchase() returns false and sends no
    // purchaseFinished; a caller has to go by the return value.
    EXPECT_FALSE(store().purchase(pack));
    EXPECT_EQ(current(), "SERVER_SYNCED");
    EXPECT_EQ(heardCount("purchaseFinished"), 0u);
    const auto alerts = platform::native::Alerts::getInstance().openAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, _T("SHOP_NOT_REACHABLE_TITLE"));
    EXPECT_EQ(alerts[0].text, _T("SHOP_NOT_REACHABLE_TEXT"));

    EXPECT_FALSE(store().purchase(Value()));  // no product: only a log line
    EXPECT_EQ(platform::native::Alerts::getInstance().openAlerts().size(), 1u);
}

TEST_F(StoreManagerTest, ProductsComeFromTheModelUntilTheBackendsShopInfoAnswers) {
    EXPECT_EQ(store().getProducts(), Value::array({pack}));
    // The answer shares no id with the model's pack, so equality below shows that the list is
    // replaced and not merged.
    const Value answered = Value::array({{{"id", "gems_120"}, {"title", "Sack of Gems"}}});
    backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}, {"items", answered}});
    EXPECT_EQ(store().getProducts(), answered);
    backend().emit("shopInfoReceived", {{"_type", "getshopinfo"}});  // no items: kept
    EXPECT_EQ(store().getProducts(), answered);
    EXPECT_EQ(heardCount("productsReceived"), 2u) << "every answer ends the wait for products";

    store().requestProducts();
    const auto commands = sent();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().path, "user/me/getshopinfo/");
}

}  // namespace
