#include "game/states/reset.h"

namespace game::states {

std::shared_ptr<Reset> Reset::create() { return std::make_shared<Reset>(); }

std::string Reset::getName() const { return "RESET"; }

}  // namespace game::states
