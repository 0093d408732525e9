// The lifecycle state NOT_SUPPORTED_CLIENT.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class NotSupportedClient final : public State {
public:
    static std::shared_ptr<NotSupportedClient> create();
    std::string getName() const override;
};

}  // namespace game::states
