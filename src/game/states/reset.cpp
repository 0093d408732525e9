#include "game/states/reset.h"

#include "game/hudmanager.h"
#include "server/metadatamanager.h"

namespace game::states {

using platform::runtime::Runtime;

std::shared_ptr<Reset> Reset::create() { return std::make_shared<Reset>(); }

Reset::~Reset() {
    if (restartTimer_) Runtime::getInstance().cancel(restartTimer_);
}

std::string Reset::getName() const { return "RESET"; }

void Reset::enter(StateMachine& machine) {
    auto& hud = HudManager::getInstance();
    hud.lockHud();
    hud.hideHud();
    server::MetadataManager::getInstance().reset();
    machine.getSharedContext()["resetHUD"] = true;
    if (restartTimer_) Runtime::getInstance().cancel(restartTimer_);
    restartTimer_ = Runtime::getInstance().performWithDelay(restartDelayMs, [this, &machine] {
        restartTimer_ = 0;
        machine.triggerTo("BOOTUP");
    });
}

}  // namespace game::states
