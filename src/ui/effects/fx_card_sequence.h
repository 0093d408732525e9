// The two-part card sequence that the enhance and the evolve effects share: part one plays (a tap
// skips to its last frame), the cards then show their new values until the player taps, part two
// plays with taps swallowed, and the done event follows. The effects say what each step does to
// their cards. Input the sequence cannot play (a missing card or record, a document lacking a
// slot) is logged and the sequence skips to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"

namespace ui::effects {

class FxCardSequence : public qvlib::EventDispatcher {
public:
    using CardPtr = std::shared_ptr<components::CompCardV3>;

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    // Stops both parts without their completions and lets taps pass again.
    virtual void exit();
    void destroy() { exit(); }

protected:
    struct Script {
        const char* name;       // the effect, for the log
        const char* doneEvent;  // dispatched at the very end
        std::string partOne, partTwo;
        std::vector<std::string> partOneSlots, partTwoSlots;
    };

    explicit FxCardSequence(Script script) : script_(std::move(script)) {}
    // Puts the view into the parent at the layout and hooks `destroy` to its removal.
    static void adopt(const std::shared_ptr<FxCardSequence>& effect, const platform::display::GroupPtr& view,
                      const Value& layout);
    // The click catcher in the container, in front and listening (not yet active).
    void makeCatcher();
    // Makes both players; false (logged) when a document lacks one of the script's slots.
    bool makePlayers();
    void playPartOne(const std::string& music, const components::CompAnimPlayer::Bindings& bindings);
    // Dispatches the done event at once (after a zero delay), for input that cannot play.
    void skipToEnd(const std::string& why);

    // What the steps do to the cards.
    virtual void showNewValues() = 0;
    virtual void leavePartOne() = 0;
    virtual components::CompAnimPlayer::Bindings partTwoBindings() = 0;
    virtual void afterPartTwo() {}

    const std::shared_ptr<components::CompAnimPlayer>& partOne() const { return partOne_; }
    static void removeCard(const CardPtr& card);

private:
    void skip();
    void partOneEnded();
    void playPartTwo();
    void partTwoEnded();
    void dispatchDone();

    Script script_;
    std::weak_ptr<platform::display::Group> view_;
    std::shared_ptr<components::CompClickCatcher> catcher_;
    std::shared_ptr<components::CompAnimPlayer> partOne_, partTwo_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
