#include "game/states/bootup.h"

namespace game::states {

std::shared_ptr<Bootup> Bootup::create() { return std::make_shared<Bootup>(); }

std::string Bootup::getName() const { return "BOOTUP"; }

}  // namespace game::states
