// The lifecycle state SUSPENDED: the app is in the background. On entry it blocks overlays,
// stops the regeneration timers, plans the local notifications the player asked for, mutes the
// sound and waits for the resume event, which moves to NOT_LOGGED_IN. On leaving it drops the
// session so that the login chain logs in afresh, counts a start, clears the notifications and
// restores timers and sound; after a long absence the home screen is opened again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/statemachine.h"
#include "platform/runtime/listener_list.h"

namespace game::states {

// A local notification to schedule: its alert text and its delay from now in seconds.
struct PlannedNotification {
    std::string text;
    double delaySeconds = 0;
};

// The notifications to schedule when the app goes to the background, due first first; empty
// unless the player's notification level is "on" or "important".
std::vector<PlannedNotification> planLocalNotifications();

class Suspended final : public State {
public:
    // After this long in the background the home screen is opened afresh.
    static constexpr std::int64_t homeSceneAfterSeconds = 1800;

    static std::shared_ptr<Suspended> create();
    ~Suspended() override;
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void stopListening();

    std::int64_t enteredAt_ = 0;
    platform::ListenerId appEventListener_ = 0;
};

}  // namespace game::states
