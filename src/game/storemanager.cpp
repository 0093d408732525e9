#include "game/storemanager.h"
#include "platform/singleton.h"

#include <memory>

namespace game {

namespace {
using Slot = platform::Singleton<StoreManager>;
}  // namespace

StoreManager& StoreManager::getInstance() {
    return Slot::get([] { return new StoreManager(); });
}

void StoreManager::resetForTests() { Slot::reset(); }

void StoreManager::purchaseFinished(const Value& transaction) { emit("purchaseFinished", transaction); }

}  // namespace game
