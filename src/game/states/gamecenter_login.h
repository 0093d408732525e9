// The lifecycle state GAMECENTER_LOGIN: a sign-in to the game service where the platform has
// one; then LOGIN, unless another state has taken over meanwhile.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class GamecenterLogin final : public State {
public:
    static std::shared_ptr<GamecenterLogin> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    // Lives as long as this state; late callbacks of sign-ins check it.
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
