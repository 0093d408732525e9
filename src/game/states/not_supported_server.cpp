#include "game/states/not_supported_server.h"

namespace game::states {

std::shared_ptr<NotSupportedServer> NotSupportedServer::create() { return std::make_shared<NotSupportedServer>(); }

std::string NotSupportedServer::getName() const { return "NOT_SUPPORTED_SERVER"; }

}  // namespace game::states
