#include "game/states/invalid_session.h"

#include "game/hudmanager.h"

namespace game::states {

std::shared_ptr<InvalidSession> InvalidSession::create() { return std::make_shared<InvalidSession>(); }

std::string InvalidSession::getName() const { return "INVALID_SESSION"; }

void InvalidSession::enter(StateMachine& machine) {
    machine.getSharedContext()["force_home_scene"] = true;
    HudManager::getInstance().showWaitingIndicator();
    machine.triggerTo("NOT_LOGGED_IN");
}

}  // namespace game::states
