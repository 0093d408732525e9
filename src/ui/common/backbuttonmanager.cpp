#include "ui/common/backbuttonmanager.h"

#include <memory>

#include "game/lifecyclemanager.h"

namespace ui::common {

namespace {
std::unique_ptr<BackButtonManager>& slot() {
    static std::unique_ptr<BackButtonManager> instance;
    return instance;
}
}  // namespace

BackButtonManager& BackButtonManager::getInstance() {
    if (!slot()) slot() = std::make_unique<BackButtonManager>();
    return *slot();
}

void BackButtonManager::resetForTests() { slot().reset(); }

void BackButtonManager::onBackKey() {
    if (handlers_.empty()) {
        game::LifecycleManager::getInstance().gotoExitState();
        return;
    }
    const auto top = handlers_.back();
    top();
}

}  // namespace ui::common
