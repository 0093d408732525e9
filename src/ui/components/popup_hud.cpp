/*
 * Passes requests to lock buttons or unlock the HUD to the installed Locks object, or to the
 * game's HUD manager when there is none.
 */
#include "ui/components/popup_hud.h"

#include "game/hudmanager.h"
#include "platform/singleton.h"

namespace ui::components::popup_hud {

namespace {

struct Installed {
    std::unique_ptr<Locks> locks;
};
using InstalledSlot = platform::Singleton<Installed>;

Locks* installed() {
    // find only looks, so asking does not create the slot.
    const auto* slot = InstalledSlot::find();
    return slot ? slot->locks.get() : nullptr;
}

}  // namespace

void install(std::unique_ptr<Locks> locks) {
    // Destroys the Locks installed before; installing null brings the HUD manager back.
    InstalledSlot::get([] { return new Installed(); }).locks = std::move(locks);
}

void lockButtons(const std::vector<std::string>& ids) {
    if (auto* locks = installed()) {
        locks->lockButtons(ids);
    } else {
        game::HudManager::getInstance().lockButtons(ids);
    }
}

void unlockHud() {
    if (auto* locks = installed()) {
        locks->unlockHud();
    } else {
        game::HudManager::getInstance().unlockHud();
    }
}

}  // namespace ui::components::popup_hud
