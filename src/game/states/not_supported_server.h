// The lifecycle state NOT_SUPPORTED_SERVER: the backend is too old for this client. An alert
// says so and its button ends the app; a debug build first offers the main staging backends
// and keeps the chosen one for the next start. Nothing leads out of this state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class NotSupportedServer final : public State {
public:
    // The pause between storing the chosen backend and ending the app.
    static constexpr double exitDelayMs = 500;

    static std::shared_ptr<NotSupportedServer> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    void chooseServer(const std::vector<std::string>& names);

    platform::runtime::Lifetime lifetime_;
};

// The names of the staging backends offered when the backend is outdated (importance 1).
std::vector<std::string> offeredServerNames();

}  // namespace game::states
