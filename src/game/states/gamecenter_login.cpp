#include "game/states/gamecenter_login.h"

namespace game::states {

std::shared_ptr<GamecenterLogin> GamecenterLogin::create() { return std::make_shared<GamecenterLogin>(); }

std::string GamecenterLogin::getName() const { return "GAMECENTER_LOGIN"; }

}  // namespace game::states
