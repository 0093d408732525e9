// The lifecycle state BOOTUP, run after STATIC_INIT and again after every RESET: it wires
// analytics, the crash console, remote images, navigation and the backend client, then starts
// the login chain. Leaving it opens the server-sync screen.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class Bootup final : public State {
public:
    static constexpr const char* serverSyncScreen = "ui.screens.serversync.serversync_screen";

    static std::shared_ptr<Bootup> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void initTracking();
};

}  // namespace game::states
