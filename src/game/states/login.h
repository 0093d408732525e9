// The lifecycle state LOGIN.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Login final : public State {
public:
    static std::shared_ptr<Login> create();
    std::string getName() const override;
};

}  // namespace game::states
