// The lifecycle state NOT_SUPPORTED_CLIENT: this client is too old for the backend. An alert
// shows the backend's text; its button opens the game's store page for this platform and ends
// the app. Nothing leads out of this state.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class NotSupportedClient final : public State {
public:
    static std::shared_ptr<NotSupportedClient> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
};

}  // namespace game::states
