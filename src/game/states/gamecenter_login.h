// The lifecycle state GAMECENTER_LOGIN.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class GamecenterLogin final : public State {
public:
    static std::shared_ptr<GamecenterLogin> create();
    std::string getName() const override;
};

}  // namespace game::states
