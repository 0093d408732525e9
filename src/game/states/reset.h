// The lifecycle state RESET: hides the HUD, drops the game-data model and restarts at BOOTUP a
// moment later.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class Reset final : public State {
public:
    static constexpr double restartDelayMs = 1;

    static std::shared_ptr<Reset> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
