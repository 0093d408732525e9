// The lifecycle state SHOP.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Shop final : public State {
public:
    static std::shared_ptr<Shop> create();
    std::string getName() const override;
};

}  // namespace game::states
