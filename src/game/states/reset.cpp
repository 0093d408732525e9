/*
 * Entry locks and hides the HUD, clears the metadata and sets resetHUD in the shared context,
 * which SERVER_SYNCED later uses to reset the HUD.
 */
#include "game/states/reset.h"

#include "game/hudmanager.h"
#include "server/metadatamanager.h"

namespace game::states {

std::shared_ptr<Reset> Reset::create() { return std::make_shared<Reset>(); }

std::string Reset::getName() const { return "RESET"; }

void Reset::enter(StateMachine& machine) {
    auto& hud = HudManager::getInstance();
    hud.lockHud();
    hud.hideHud();
    server::MetadataManager::getInstance().reset();
    machine.getSharedContext()["resetHUD"] = true;
    // Cancelling first keeps a repeated entry from leaving two restarts pending.
    lifetime_.cancelAll();
    lifetime_.performWithDelay(restartDelayMs, [&machine] { machine.triggerTo("BOOTUP"); });
}

}  // namespace game::states
