#include "game/states/static_init.h"

namespace game::states {

std::shared_ptr<StaticInit> StaticInit::create() { return std::make_shared<StaticInit>(); }

std::string StaticInit::getName() const { return "STATIC_INIT"; }

}  // namespace game::states
