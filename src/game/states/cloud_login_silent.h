// The lifecycle state CLOUD_LOGIN_SILENT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class CloudLoginSilent final : public State {
public:
    static std::shared_ptr<CloudLoginSilent> create();
    std::string getName() const override;
};

}  // namespace game::states
