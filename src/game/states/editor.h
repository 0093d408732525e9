// The lifecycle state EDITOR.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Editor final : public State {
public:
    static std::shared_ptr<Editor> create();
    std::string getName() const override;
};

}  // namespace game::states
