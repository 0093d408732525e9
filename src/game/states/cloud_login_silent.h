// The lifecycle state CLOUD_LOGIN_SILENT: a silent sign-in to the device cloud where the
// platform has one; whatever its outcome, the chain goes on with FACEBOOK_LOGIN_SILENT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class CloudLoginSilent final : public State {
public:
    static std::shared_ptr<CloudLoginSilent> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    // Lives as long as this state; late callbacks of sign-ins check it.
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
