#include "game/states/content_update.h"

namespace game::states {

std::shared_ptr<ContentUpdate> ContentUpdate::create() { return std::make_shared<ContentUpdate>(); }

std::string ContentUpdate::getName() const { return "CONTENT_UPDATE"; }

}  // namespace game::states
