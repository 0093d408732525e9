// The lifecycle state STATIC_INIT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class StaticInit final : public State {
public:
    static std::shared_ptr<StaticInit> create();
    std::string getName() const override;
};

}  // namespace game::states
