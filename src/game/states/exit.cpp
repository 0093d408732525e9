#include "game/states/exit.h"

#include "game/hudmanager.h"
#include "util/util.h"

namespace game::states {

std::shared_ptr<Exit> Exit::create() { return std::make_shared<Exit>(); }

std::string Exit::getName() const { return "EXIT"; }

void Exit::enter(StateMachine& machine) {
    HudManager::getInstance().showExitAppPopup([&machine](bool leave) {
        if (leave) {
            util::requestExit();
            return;
        }
        machine.getSharedContext()["supressTutorialInit"] = true;
        machine.triggerTo("SERVER_SYNCED");
    });
}

void Exit::leave(StateMachine&) { HudManager::getInstance().hideExitAppPopup(); }

}  // namespace game::states
