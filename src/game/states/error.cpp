#include "game/states/error.h"

namespace game::states {

std::shared_ptr<Error> Error::create() { return std::make_shared<Error>(); }

std::string Error::getName() const { return "ERROR"; }

}  // namespace game::states
