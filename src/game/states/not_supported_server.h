// The lifecycle state NOT_SUPPORTED_SERVER.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class NotSupportedServer final : public State {
public:
    static std::shared_ptr<NotSupportedServer> create();
    std::string getName() const override;
};

}  // namespace game::states
