// Puts the lifecycle machine into a chosen state without running the real states: every state
// is replaced by an inert one of the same name, so the transition table still decides each move
// and the tests can read where the machine went.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/lifecyclemanager.h"

namespace server_tests {

class InertState : public game::State {
public:
    explicit InertState(std::string name) : name_(std::move(name)) {}
    std::string getName() const override { return name_; }

private:
    std::string name_;
};

inline const std::vector<std::string>& lifecycleStateNames() {
    static const std::vector<std::string> names = {
        "STATIC_INIT", "BOOTUP", "NOT_LOGGED_IN", "CLOUD_LOGIN_SILENT", "FACEBOOK_LOGIN_SILENT",
        "GAMECENTER_LOGIN", "LOGIN", "CONTENT_UPDATE", "UPDATE_USER", "SERVER_SYNCED", "SUSPENDED",
        "MAINTENANCE", "INVALID_SESSION", "ERROR", "RESET", "EXIT", "SHOP", "NOT_SUPPORTED_CLIENT",
        "NOT_SUPPORTED_SERVER"};
    return names;
}

// Builds a fresh lifecycle whose states are inert and enters `name` directly (the first move of
// a machine is free).
inline void enterInertState(const std::string& name) {
    game::LifecycleManager::resetForTests();
    auto& machine = game::LifecycleManager::getInstance().machineForTests();
    for (const auto& state : lifecycleStateNames()) machine.addState(std::make_shared<InertState>(state));
    machine.triggerTo(name);
}

inline std::string currentState() {
    return game::LifecycleManager::getInstance().getCurrentState().value_or("");
}

}  // namespace server_tests
