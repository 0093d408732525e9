// The lifecycle state FACEBOOK_LOGIN_SILENT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class FacebookLoginSilent final : public State {
public:
    static std::shared_ptr<FacebookLoginSilent> create();
    std::string getName() const override;
};

}  // namespace game::states
