// The lifecycle state MAINTENANCE: the backend is in maintenance. It shows the backend's text
// and asks again every 10000 ms until the backend reports the maintenance over, then logs in
// afresh from NOT_LOGGED_IN and opens the home screen.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"

namespace game::states {

class Maintenance final : public State {
public:
    static constexpr double queryDelayMs = 10000;

    static std::shared_ptr<Maintenance> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void onMaintenanceAnswer(StateMachine& machine, const Value& answer);
    void cancelQuery();

    std::unique_ptr<qvlib::EventListener> listener_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
