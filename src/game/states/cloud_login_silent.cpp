#include "game/states/cloud_login_silent.h"

namespace game::states {

std::shared_ptr<CloudLoginSilent> CloudLoginSilent::create() { return std::make_shared<CloudLoginSilent>(); }

std::string CloudLoginSilent::getName() const { return "CLOUD_LOGIN_SILENT"; }

}  // namespace game::states
