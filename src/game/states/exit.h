// The lifecycle state EXIT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Exit final : public State {
public:
    static std::shared_ptr<Exit> create();
    std::string getName() const override;
};

}  // namespace game::states
