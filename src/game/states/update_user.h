// The lifecycle state UPDATE_USER.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class UpdateUser final : public State {
public:
    static std::shared_ptr<UpdateUser> create();
    std::string getName() const override;
};

}  // namespace game::states
