#include "game/storemanager.h"

#include <memory>

namespace game {

namespace {
std::unique_ptr<StoreManager>& instanceSlot() {
    static std::unique_ptr<StoreManager> instance;
    return instance;
}
}  // namespace

StoreManager& StoreManager::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new StoreManager());
    return *slot;
}

void StoreManager::resetForTests() { instanceSlot().reset(); }

void StoreManager::purchaseFinished(const Value& transaction) { emit("purchaseFinished", transaction); }

}  // namespace game
