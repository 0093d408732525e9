// The lifecycle state GAMECENTER_LOGIN: a sign-in to the game service where the platform has
// one; then LOGIN, unless another state has taken over meanwhile.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class GamecenterLogin final : public State {
public:
    static std::shared_ptr<GamecenterLogin> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    // Lives as long as this state; late callbacks of sign-ins check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game::states
