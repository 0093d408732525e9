// The lifecycle state FACEBOOK_LOGIN_SILENT: refreshes the social profile when a social login
// exists (never on Windows Phone), then the chain goes on with GAMECENTER_LOGIN.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class FacebookLoginSilent final : public State {
public:
    static std::shared_ptr<FacebookLoginSilent> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    // Lives as long as this state; late callbacks of sign-ins check it.
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
