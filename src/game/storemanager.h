// The store manager: the game's side of the platform store. It moves the lifecycle to SHOP
// before a store purchase starts and emits "purchaseFinished" (the platform transaction with
// its `state`, and the product `title`) once the store has ended the purchase, whatever its
// outcome. The desktop has no platform store, so nothing starts purchases yet.
#pragma once

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace game {

class StoreManager : public qvlib::EventDispatcher {
public:
    static StoreManager& getInstance();
    static void resetForTests();

    // The platform store has ended the running purchase.
    void purchaseFinished(const Value& transaction);

private:
    StoreManager() = default;
};

}  // namespace game
