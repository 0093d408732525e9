// The lifecycle state RESET.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Reset final : public State {
public:
    static std::shared_ptr<Reset> create();
    std::string getName() const override;
};

}  // namespace game::states
