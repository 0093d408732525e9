// The store manager: the game's side of the platform store. It keeps the gem packs on sale
// (the game data's `premiumShopInfo`, replaced by the backend's "shopInfoReceived" answer to
// `requestShopInfo`), moves the lifecycle to SHOP before a store purchase starts and emits
// "purchaseFinished" {transaction with its `state`, `title` of the product} once the store has
// ended the purchase, whatever its outcome. Each answer to `requestProducts` emits
// "productsReceived" (also one without items, which keeps the packs).
//
// A "purchased" receipt goes to the backend, which checks it and credits the gems; they reach
// the player with the next user record, never from here. Without a platform store (the desktop)
// a purchase starts nothing and shows the alert "SHOP_NOT_REACHABLE_TITLE".
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/value.h"

namespace game {

// The platform's in-app store.
class PlatformStore {
public:
    using Finished = std::function<void(const Value& transaction)>;
    virtual ~PlatformStore() = default;
    virtual bool isAvailable() const = 0;
    // Starts buying the product; `finished` gets the transaction ({`state` "purchased",
    // "cancelled" or "failed", `receipt`, `signature`}) once the store has ended it.
    virtual void buy(const Value& product, Finished finished) = 0;
};

class StoreManager : public qvlib::EventDispatcher, public qvlib::EventListener {
public:
    static StoreManager& getInstance();
    static void resetForTests();

    // Replaces the platform store (the desktop's is never available).
    void useStore(std::shared_ptr<PlatformStore> store) { store_ = std::move(store); }
    // The gem packs on sale: records with `id`, `title`, `amount` (gems) and `price`.
    Value getProducts() const;
    // Asks the backend for the current gem packs.
    void requestProducts();
    // Starts a store purchase; false when none started (no product, no store).
    bool purchase(const Value& product);

    // The platform store has ended the running purchase.
    void purchaseFinished(const Value& transaction);

private:
    StoreManager();
    void onShopInfo(const Value& message);
    void onStoreFinished(const Value& product, const Value& transaction);

    std::shared_ptr<PlatformStore> store_;
    Value products_;  // the backend's answer; null until one came
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game
