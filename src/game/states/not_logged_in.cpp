#include "game/states/not_logged_in.h"

namespace game::states {

std::shared_ptr<NotLoggedIn> NotLoggedIn::create() { return std::make_shared<NotLoggedIn>(); }

std::string NotLoggedIn::getName() const { return "NOT_LOGGED_IN"; }

void NotLoggedIn::enter(StateMachine& machine) { machine.triggerTo("CLOUD_LOGIN_SILENT"); }

}  // namespace game::states
