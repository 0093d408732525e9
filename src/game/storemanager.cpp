/*
 * Offers the gem packs, runs a purchase through the platform store and passes a bought receipt to
 * the backend. Packs come from the game data until the backend has sent a list, which from then on
 * takes precedence. A purchase goes from purchase() through the store's callback to
 * onStoreFinished() and ends in the "purchaseFinished" event.
 */
#include "game/storemanager.h"

#include "game/lifecyclemanager.h"
#include "platform/native/alerts.h"
#include "platform/singleton.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"

namespace game {

namespace {

using StoreManagerSlot = platform::Singleton<StoreManager>;

// The desktop has no in-app store.
class DesktopStore : public PlatformStore {
public:
    bool isAvailable() const override { return false; }
    // Drops the callback without calling it; purchase() asks isAvailable() first and so does not
    // get here.
    void buy(const Value&, Finished) override {}
};

Value itemsOf(const Value& info) {
    const Value& items = qvlib::member(info, "items");
    return items.is_array() ? items : Value::array();
}

}  // namespace

StoreManager& StoreManager::getInstance() {
    return StoreManagerSlot::get([] { return new StoreManager(); });
}

void StoreManager::resetForTests() { StoreManagerSlot::reset(); }

StoreManager::StoreManager() : store_(std::make_shared<DesktopStore>()) {
    setHandler("shopInfoReceivedHandler", [this](qvlib::EventDispatcher&, const Value& m) { onShopInfo(m); });
    subscribeTo(server::ServerInterface::getInstance(), "shopInfoReceived");
}

// Null, not emptiness, marks a missing answer: if the backend sent an empty list, the result is
// that empty list and not the game data's packs.
Value StoreManager::getProducts() const {
    if (!products_.is_null()) return products_;
    const auto model = server::MetadataManager::getInstance().getMetadata();
    return model ? itemsOf(qvlib::member(*model, "premiumShopInfo")) : Value::array();
}

void StoreManager::requestProducts() { server::ServerInterface::getInstance().requestShopInfo(); }

void StoreManager::onShopInfo(const Value& message) {
    // Looks at the raw member, since itemsOf() would turn a missing list into an empty one and so
    // clear the packs.
    if (!qvlib::member(message, "items").is_array()) {
        qvlib::logging::getLogger("GAME").warn("Shop info without items; the gem packs stay as they were");
    } else {
        products_ = itemsOf(message);
    }
    emit("productsReceived", Value::object());
}

bool StoreManager::purchase(const Value& product) {
    if (qvlib::member(product, "id").is_null()) {
        qvlib::logging::getLogger("GAME").error("No product to buy", qvlib::logging::textForm(product));
        return false;
    }
    if (!store_->isAvailable()) {
        platform::native::Alerts::getInstance().show(_T("SHOP_NOT_REACHABLE_TITLE"), _T("SHOP_NOT_REACHABLE_TEXT"),
                                                     {_T("Ok")});
        return false;
    }
    // Comes before buy(), so the shop mode is already requested should a store call back from
    // inside buy().
    LifecycleManager::getInstance().gotoShopMode();
    // The product is captured by value: the caller's reference may be gone when the store answers.
    store_->buy(product, lifetime_.guard([this, product](const Value& transaction) {
        onStoreFinished(product, transaction);
    }));
    // True says only that the purchase was started; its outcome comes with "purchaseFinished".
    return true;
}

// Only a "purchased" transaction is sent for verification. The event follows right after that
// request, so it reports the store's outcome and not the backend's verdict.
void StoreManager::onStoreFinished(const Value& product, const Value& transaction) {
    if (qvlib::member(transaction, "state") == "purchased") {
        server::ServerInterface::getInstance().verifyPurchase(qvlib::member(product, "id"), qvlib::member(transaction, "receipt"),
                                                              qvlib::member(transaction, "signature"));
    }
    purchaseFinished({{"transaction", transaction}, {"title", qvlib::member(product, "title")}});
}

void StoreManager::purchaseFinished(const Value& transaction) { emit("purchaseFinished", transaction); }

}  // namespace game
