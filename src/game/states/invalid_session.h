// The lifecycle state INVALID_SESSION.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class InvalidSession final : public State {
public:
    static std::shared_ptr<InvalidSession> create();
    std::string getName() const override;
};

}  // namespace game::states
