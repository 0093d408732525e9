// The lifecycle state NOT_LOGGED_IN.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class NotLoggedIn final : public State {
public:
    static std::shared_ptr<NotLoggedIn> create();
    std::string getName() const override;
};

}  // namespace game::states
