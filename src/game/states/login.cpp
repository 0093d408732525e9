#include "game/states/login.h"

namespace game::states {

std::shared_ptr<Login> Login::create() { return std::make_shared<Login>(); }

std::string Login::getName() const { return "LOGIN"; }

}  // namespace game::states
