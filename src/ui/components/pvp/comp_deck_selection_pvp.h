// The player's deck on the fight preparation: deck widgets side by side, the first holding deck 1
// with its stats, levels and ability arrows. The player may reorder the cards between unlocked
// slots; nothing is stored, so the order counts only for the fight started from here. A tap on
// a card opens the fullscreen viewer with only the zoom button, one viewer at a time. Owned by
// its view.
#pragma once

#include <memory>
#include <vector>

#include "game/deck.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_carddeck.h"
#include "ui/components/comp_cardfullscreen_v3.h"

namespace ui::components::pvp {

class CompDeckSelectionPvp {
public:
    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
        int playerDeckCount = 2;
        CompCarddeck::Flags lockedCardSlots{};
    };
    static std::shared_ptr<CompDeckSelectionPvp> create(const Options& options);

    // Rebuilds the deck widgets and fills the first from deck 1.
    void update();
    // The card of each slot of the first deck widget; empty slots are absent.
    game::SlotCards getPlayerDeck() const;
    double getDeckManaCosts() const;
    bool isAutoDeck() const { return false; }
    void enter() {}
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    std::shared_ptr<CompCarddeck> deck() const { return decks_.empty() ? nullptr : decks_.front(); }
    const std::shared_ptr<CompCardfullscreenV3>& viewer() const { return viewer_; }

private:
    void openViewer(const std::shared_ptr<CompCardV3>& card);
    void removeViewer();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<CompDeckSelectionPvp> self_;
    Options options_;
    std::vector<std::shared_ptr<CompCarddeck>> decks_;
    std::shared_ptr<CompCardfullscreenV3> viewer_;
    qvlib::EventListener listener_;
};

}  // namespace ui::components::pvp
