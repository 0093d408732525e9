// The lifecycle state BOOTUP.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Bootup final : public State {
public:
    static std::shared_ptr<Bootup> create();
    std::string getName() const override;
};

}  // namespace game::states
