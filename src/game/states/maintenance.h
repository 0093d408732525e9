// The lifecycle state MAINTENANCE.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Maintenance final : public State {
public:
    static std::shared_ptr<Maintenance> create();
    std::string getName() const override;
};

}  // namespace game::states
