#include "game/states/facebook_login_silent.h"

namespace game::states {

std::shared_ptr<FacebookLoginSilent> FacebookLoginSilent::create() { return std::make_shared<FacebookLoginSilent>(); }

std::string FacebookLoginSilent::getName() const { return "FACEBOOK_LOGIN_SILENT"; }

}  // namespace game::states
