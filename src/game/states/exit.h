// The lifecycle state EXIT: asks whether to leave the game. Leaving ends the app; staying goes
// back to SERVER_SYNCED, which then only refreshes the current screen.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Exit final : public State {
public:
    static std::shared_ptr<Exit> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;
};

}  // namespace game::states
