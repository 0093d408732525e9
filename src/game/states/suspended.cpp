#include "game/states/suspended.h"

namespace game::states {

std::shared_ptr<Suspended> Suspended::create() { return std::make_shared<Suspended>(); }

std::string Suspended::getName() const { return "SUSPENDED"; }

}  // namespace game::states
