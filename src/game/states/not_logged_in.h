// The lifecycle state NOT_LOGGED_IN, the start of the login chain: it moves on at once.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class NotLoggedIn final : public State {
public:
    static std::shared_ptr<NotLoggedIn> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
};

}  // namespace game::states
