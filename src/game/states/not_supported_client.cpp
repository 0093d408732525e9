#include "game/states/not_supported_client.h"

namespace game::states {

std::shared_ptr<NotSupportedClient> NotSupportedClient::create() { return std::make_shared<NotSupportedClient>(); }

std::string NotSupportedClient::getName() const { return "NOT_SUPPORTED_CLIENT"; }

}  // namespace game::states
