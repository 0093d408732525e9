// The intro fight: the scripted fight of the skin's intro file (game::fight::readIntroScript)
// played on a fight view, the boss's deck on "ctrlIntroFight.bossDeck" and the player's on
// "ctrlIntroFight.playerDeck". Owned by its view.
#pragma once

#include <functional>
#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_fight_v3.h"

namespace ui::controls {

class CtrlIntroFight {
public:
    static constexpr const char* bossDeckLayout = "ctrlIntroFight.bossDeck";
    static constexpr const char* playerDeckLayout = "ctrlIntroFight.playerDeck";

    struct Options {
        std::weak_ptr<platform::display::Group> parent;
        // The intro document; none plays nothing.
        Value script;
    };

    // nullptr when the fight view cannot be made.
    static std::shared_ptr<CtrlIntroFight> create(const Options& options);
    // Plays the fight; `onDone` runs once it is over.
    void play(std::function<void()> onDone);
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::shared_ptr<components::CompFightV3>& fight() const { return fight_; }

private:
    void build(const Value& script);
    // Moves a row of the fight view so that its centre stands on the deck's layout place.
    void placeRow(std::size_t row, const char* layout);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<components::CompFightV3> fight_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
