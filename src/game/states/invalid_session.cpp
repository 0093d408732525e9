#include "game/states/invalid_session.h"

namespace game::states {

std::shared_ptr<InvalidSession> InvalidSession::create() { return std::make_shared<InvalidSession>(); }

std::string InvalidSession::getName() const { return "INVALID_SESSION"; }

}  // namespace game::states
