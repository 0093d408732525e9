// The lifecycle state ERROR.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Error final : public State {
public:
    static std::shared_ptr<Error> create();
    std::string getName() const override;
};

}  // namespace game::states
