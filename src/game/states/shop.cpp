#include "game/states/shop.h"

namespace game::states {

std::shared_ptr<Shop> Shop::create() { return std::make_shared<Shop>(); }

std::string Shop::getName() const { return "SHOP"; }

}  // namespace game::states
