// The lifecycle state INVALID_SESSION: the backend has dropped the session. It logs in again
// through the login chain and opens the home screen afterwards.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class InvalidSession final : public State {
public:
    static std::shared_ptr<InvalidSession> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
};

}  // namespace game::states
