// The shop against the local backend over loopback, on the virtual clock: potions bought and
// drunk through the potion popup, and store gems credited by the backend's receipt check.
#include <memory>
#include <string>

#include "game/backend_e2e_fixture.h"
#include "game/scripted_store.h"
#include "game/storemanager.h"
#include "game/usermanager.h"
#include "platform/display/stage.h"
#include "server/http.h"
#include "server/metadatamanager.h"
#include "ui/components/component_types.h"
#include "ui/components/popup_fixture.h"
#include "ui/controls/ctrl_potion_popup.h"
#include "util/util.h"

namespace {

using support::pumpUntil;

// The popup tests' touches on a button.
struct Touches : ui::components::PopupTest {
    using PopupTest::press;
    using PopupTest::shows;
};

// Two views of the same player are compared: user() is what the client believes, account() is what
// the backend holds. They agree only after messages have travelled, so tests wait with pumpUntil
// before comparing.
class ShopE2eTest : public player_tests::BackendE2eTest {
protected:
    void SetUp() override {
        BackendE2eTest::SetUp();
        // A failed assertion in the base set-up just returns from that function, so it has to be
        // checked here before the client is used.
        if (HasFatalFailure()) return;
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        ui::components::registerComponentTypes();
        // The handler is in place before the model is requested, so the answer cannot arrive
        // unheard. It passes the model to MetadataManager, which the wait below asks.
        listener_.setHandler("metadataModelUpdatedHandler", [](qvlib::EventDispatcher&, const Value& model) {
            server::MetadataManager::getInstance().setVersion(model);
        });
        listener_.subscribeTo(client(), "metadataModelUpdated");
        client().requestMetadataModel();
        client().requestUserData("me");
        ASSERT_TRUE(pumpUntil([] {
            return server::MetadataManager::getInstance().isMetadataAvailable() && !user().getUserId().is_null();
        }));
    }

    static game::UserManager& user() { return game::UserManager::getInstance(); }
    // Asks the backend anew on every call, so a stored result is a snapshot. The client must
    // already have a user id, as it is dereferenced.
    nlohmann::json account() { return backend_.control("state")["accounts"][*client().getUserId()]; }
    qvlib::EventListener listener_;

    bool backendHeard(const std::string& path) {
        // The answer is kept in a local because the loop walks an array inside it, which has to
        // live until the loop ends.
        const auto state = backend_.control("state");
        for (const auto& command : state["received"])
            if (command["path"] == path) return true;
        return false;
    }
    int usesHeard() {
        const auto state = backend_.control("state");
        int uses = 0;
        // Each comparison adds 0 or 1.
        for (const auto& command : state["received"]) uses += command["path"] == "user/me/inventory/stamina_potion/use";
        return uses;
    }
    // Every command sent and answered.
    static bool idle() {
        const auto& http = server::Http::getInstance();
        return client().heldCommandCount() + http.pendingCount() + http.runningCount() == 0;
    }

    // Opens the stamina potion popup, accepts its offer and waits for the backend's user record.
    void acceptPotionOffer(const char* text) {
        int answers = 0;
        const auto popup = ui::controls::CtrlPotionPopup::create(
            {.parent = platform::display::Stage::getInstance().rootPtr(), .callback = [&](const Value&) { ++answers; }});
        // A failure here ends this helper but not the calling test.
        ASSERT_TRUE(popup);
        popup->enter();
        // The text tells which offer the popup made: to use a potion the player has, or to get
        // one.
        EXPECT_TRUE(Touches::shows(popup->getViewObject(), text));
        Touches::press(popup->view()->button());
        EXPECT_EQ(answers, 1);
        // Takes the view off the stage, so that the second call in a test starts without the first
        // popup.
        util::safeRemoveObject(popup->getViewObject());
    }
};

TEST_F(ShopE2eTest, APotionIsDrunkThenBoughtAndDrunkAtTheBackend) {
    ASSERT_EQ(account()["inventory"]["stamina_potion"]["count"], 1);
    const double gems = account()["gems"];

    acceptPotionOffer(ui::controls::CtrlPotionPopup::useText);
    ASSERT_TRUE(pumpUntil([this] { return account()["inventory"]["stamina_potion"]["count"] == 0; }));
    // The first potion came from the inventory, so no purchase may have been sent.
    EXPECT_FALSE(backendHeard("shop/stamina_potion_1/buy"));

    acceptPotionOffer(ui::controls::CtrlPotionPopup::getText);
    // The backend may have heard the second use before its answer is back. Waiting for an idle
    // client as well makes the final numbers settled on both sides.
    ASSERT_TRUE(pumpUntil([this] { return usesHeard() == 2 && idle(); }));
    const auto held = account();
    EXPECT_EQ(held["gems"], gems - 5);
    // One held, one drunk, one bought for 5 gems, one drunk: the count is 0 again.
    EXPECT_EQ(held["inventory"]["stamina_potion"]["count"], 0);
    EXPECT_EQ(held["stamina"], held["maxStamina"]);
    EXPECT_EQ(user().getItemCount("stamina_potion"), 0);
}

TEST_F(ShopE2eTest, StoreGemsReachThePlayerOnceTheBackendConfirmedTheReceipt) {
    const double gems = user().getGems();
    auto& store = game::StoreManager::getInstance();
    store.requestProducts();
    ASSERT_TRUE(pumpUntil([&] { return store.getProducts().size() == 3; }));
    const Value pack = store.getProducts()[0];

    // The store reports both purchases as "purchased"; the receipt makes the difference. The first
    // is refused by the backend, the second names the pack.
    const std::string receipts[] = {"forged", "sandbox:" + pack["id"].get<std::string>() + ":1"};
    for (const std::string& receipt : receipts) {
        const auto scripted = std::make_shared<store_tests::ScriptedStore>("purchased", receipt);
        store.useStore(scripted);
        store.purchase(pack);
        // Must follow purchase, which hands over the callback through buy. Without a pending
        // callback finish does nothing.
        scripted->finish();
    }
    // The wait ends at the first change of the gems, and the checks then want exactly one pack's
    // amount for the two purchases.
    ASSERT_TRUE(pumpUntil([&] { return user().getGems() != gems; }));
    EXPECT_EQ(user().getGems(), gems + pack["amount"].get<double>());
    EXPECT_EQ(account()["gems"], gems + pack["amount"].get<double>());
}

}  // namespace
