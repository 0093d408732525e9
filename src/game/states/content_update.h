// The lifecycle state CONTENT_UPDATE: fetches the backend's new game-data model, stores it, and
// downloads every remote image that its animations, tutorial and quest map need and that is not
// cached yet, with the progress in the HUD; then UPDATE_USER. The settings flag "filesToLoad"
// stays true from the model's arrival until all its images are there, so an interrupted update
// runs again at the next login.
//
// The image check walks the names as a coroutine that pauses for 5 ms after every eleven names;
// downloads run five at a time during the update and one at a time afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/utils/coroutine.h"
#include "qvlib/utils/threadmanager.h"
#include "qvlib/value.h"

namespace game::states {

class ContentUpdate final : public State {
public:
    static constexpr int namesPerPause = 11;
    static constexpr double pauseMs = 5;
    static constexpr int parallelDownloads = 5;
    // The start goes on after this long even while pictures are still coming; they keep loading
    // beside the game, and "filesToLoad" stays set for the next login.
    static constexpr double picturesWaitMs = 15000;

    static std::shared_ptr<ContentUpdate> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;
    void leave(StateMachine& machine) override;

    // The remote image names the model needs, in the order they are checked (repeats kept).
    static std::vector<std::string> collectImageNames(const Value& model);

private:
    void onModel(StateMachine& machine, const Value& model);
    // Starts the image check once the metadata manager has taken the model (or refused it).
    void checkModel(StateMachine& machine, const Value& model);
    qvlib::utils::Coroutine checkImages(StateMachine& machine, std::vector<std::string> names);
    void prefetch(StateMachine& machine, const std::vector<std::string>& names);
    // allLoaded: every picture ended; otherwise "filesToLoad" stays set for the next login.
    void finish(StateMachine& machine, unsigned run, bool allLoaded);
    // The wait on the pictures of this run ran out: the start goes on without the rest.
    void picturesWaitEnded(StateMachine& machine, unsigned run);

    std::unique_ptr<qvlib::EventListener> listener_;
    std::unique_ptr<qvlib::utils::ThreadManager> threads_;
    bool running_ = false;
    // Counts the models taken; a report of an earlier run finishes nothing.
    unsigned run_ = 0;
    // Counts the models received; only the last one's take goes on.
    unsigned offers_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace game::states
