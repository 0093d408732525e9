// The lifecycle state LOGIN: logs in to the backend (registering first when no account is
// stored) with the waiting indicator shown and overlays blocked, then goes on to CONTENT_UPDATE
// when the backend's model version differs from the one held or an earlier content update did
// not finish, else to UPDATE_USER. An unsupported client or server moves to its state; those two
// answers are heard for the rest of the process, as an unsupported client may be reported to
// any later command.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "qvlib/eventlistener.h"

namespace game::states {

class Login final : public State {
public:
    static std::shared_ptr<Login> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void listenToUnsupportedVersions(StateMachine& machine);

    std::unique_ptr<qvlib::EventListener> loginListener_;
    std::unique_ptr<qvlib::EventListener> versionListener_;
};

// Whether the login answer asks for a content update: the held model's version differs from
// the answer's `modelVersion` (no model counts as different), or the last one did not finish.
bool needsContentUpdate(const Value& loginAnswer);

}  // namespace game::states
