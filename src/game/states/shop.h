// The lifecycle state SHOP: a store purchase is running. When the store manager reports the
// purchase ended, the game goes back to SERVER_SYNCED; the bought gems arrive with the
// backend's next user data.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "qvlib/eventlistener.h"

namespace game::states {

class Shop final : public State {
public:
    static std::shared_ptr<Shop> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    qvlib::EventListener listener_;
    StateMachine* machine_ = nullptr;
};

}  // namespace game::states
