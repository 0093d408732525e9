// The lifecycle state RESET: hides the HUD, drops the game-data model and restarts at BOOTUP a
// moment later.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/runtime.h"

namespace game::states {

class Reset final : public State {
public:
    static constexpr double restartDelayMs = 1;

    static std::shared_ptr<Reset> create();
    ~Reset() override;
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    platform::runtime::TimerId restartTimer_ = 0;
};

}  // namespace game::states
