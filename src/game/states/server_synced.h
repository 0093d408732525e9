// The lifecycle state SERVER_SYNCED.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"

namespace game::states {

class ServerSynced final : public State {
public:
    static std::shared_ptr<ServerSynced> create();
    std::string getName() const override;
};

}  // namespace game::states
