// The lifecycle state SUSPENDED.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Suspended final : public State {
public:
    static std::shared_ptr<Suspended> create();
    std::string getName() const override;
};

}  // namespace game::states
