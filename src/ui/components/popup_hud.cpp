#include "ui/components/popup_hud.h"

#include "platform/singleton.h"

namespace ui::components::popup_hud {

namespace {

struct Installed {
    std::unique_ptr<Locks> locks;
};
using Slot = platform::Singleton<Installed>;

Locks* installed() {
    const auto* slot = Slot::find();
    return slot ? slot->locks.get() : nullptr;
}

}  // namespace

void install(std::unique_ptr<Locks> locks) {
    Slot::get([] { return new Installed(); }).locks = std::move(locks);
}

void lockButtons(const std::vector<std::string>& ids) {
    if (auto* locks = installed()) locks->lockButtons(ids);
}

void unlockHud() {
    if (auto* locks = installed()) locks->unlockHud();
}

}  // namespace ui::components::popup_hud
