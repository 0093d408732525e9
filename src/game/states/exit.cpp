#include "game/states/exit.h"

namespace game::states {

std::shared_ptr<Exit> Exit::create() { return std::make_shared<Exit>(); }

std::string Exit::getName() const { return "EXIT"; }

}  // namespace game::states
