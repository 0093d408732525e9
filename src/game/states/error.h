// The lifecycle state ERROR: a request failed in a way the client cannot repair. An alert tells
// the player; once confirmed, the app resets and starts again from BOOTUP with the home screen.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Error final : public State {
public:
    static std::shared_ptr<Error> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
};

}  // namespace game::states
