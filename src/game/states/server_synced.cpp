#include "game/states/server_synced.h"

namespace game::states {

std::shared_ptr<ServerSynced> ServerSynced::create() { return std::make_shared<ServerSynced>(); }

std::string ServerSynced::getName() const { return "SERVER_SYNCED"; }

}  // namespace game::states
