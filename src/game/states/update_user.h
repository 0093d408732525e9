// The lifecycle state UPDATE_USER, the full synchronisation: on entry it asks the backend for
// the whole account at once and waits until each of the thirteen parts has arrived in its
// manager, in whatever order, then moves to SERVER_SYNCED. That move builds the HUD and the home
// screen (or the intro): their pictures decode meanwhile, off the main thread, the HUD's and
// home's from the start, the intro's or another home's once the client state tells. Leaving it,
// by whatever move, sets the backend client's last-sync mark and ends every subscription, so a
// late answer sets no flag of a later synchronisation.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "util/synchronizer.h"

namespace game::states {

class UpdateUser final : public State {
public:
    static std::shared_ptr<UpdateUser> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

private:
    void prefetchPromotionImages();
    void decodeFirstScreenPictures();
    void requestSocialParts();

    util::Synchronizer synchronizer_;
    std::unique_ptr<qvlib::EventListener> listener_;
    // Counts the entries; a prefetch that reports after its run was left does nothing.
    unsigned run_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
