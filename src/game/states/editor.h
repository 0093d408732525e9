// The lifecycle state EDITOR: shows the view editor of the development simulator; no move leads
// out of it.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Editor final : public State {
public:
    static std::shared_ptr<Editor> create();
    static constexpr const char* screen = "ui.screens.debug.editor_screen";

    std::string getName() const override;
    void enter(StateMachine& machine) override;
};

}  // namespace game::states
