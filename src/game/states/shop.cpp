/*
 * Entry subscribes to the store manager and leave unsubscribes, so purchaseFinished triggers the
 * move only while this state is active.
 */
#include "game/states/shop.h"

#include "game/storemanager.h"

namespace game::states {

std::shared_ptr<Shop> Shop::create() {
    auto shop = std::make_shared<Shop>();
    // A shared pointer captured here would form a cycle, as the shop owns the listener.
    shop->listener_.setHandler("purchaseFinishedHandler", [shop = shop.get()](qvlib::EventDispatcher&, const Value&) {
        if (shop->machine_) shop->machine_->triggerTo("SERVER_SYNCED");
    });
    return shop;
}

std::string Shop::getName() const { return "SHOP"; }

void Shop::enter(StateMachine& machine) {
    machine_ = &machine;
    listener_.subscribeTo(StoreManager::getInstance(), "purchaseFinished");
}

void Shop::leave(StateMachine&) { listener_.unsubscribeFrom(StoreManager::getInstance(), "purchaseFinished"); }

}  // namespace game::states
