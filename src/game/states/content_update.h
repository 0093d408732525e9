// The lifecycle state CONTENT_UPDATE.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class ContentUpdate final : public State {
public:
    static std::shared_ptr<ContentUpdate> create();
    std::string getName() const override;
};

}  // namespace game::states
