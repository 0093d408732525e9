#include "game/states/maintenance.h"

namespace game::states {

std::shared_ptr<Maintenance> Maintenance::create() { return std::make_shared<Maintenance>(); }

std::string Maintenance::getName() const { return "MAINTENANCE"; }

}  // namespace game::states
