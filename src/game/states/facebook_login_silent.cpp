#include "game/states/facebook_login_silent.h"

#include "game/facebookmanager.h"
#include "qvlib/utils/util.h"

namespace game::states {

std::shared_ptr<FacebookLoginSilent> FacebookLoginSilent::create() { return std::make_shared<FacebookLoginSilent>(); }

std::string FacebookLoginSilent::getName() const { return "FACEBOOK_LOGIN_SILENT"; }

void FacebookLoginSilent::enter(StateMachine& machine) {
    auto& facebook = FacebookManager::getInstance();
    if (!qvlib::utils::Util::isWindows() && facebook.isLoggedIn()) {
        facebook.getProfile(lifetime_.guard([&machine](const Value&) { machine.triggerTo("GAMECENTER_LOGIN"); }));
        return;
    }
    machine.triggerTo("GAMECENTER_LOGIN");
}

}  // namespace game::states
