// The deck editing panel: deck 1 in the deck widget with its five slots, a mana bar comparing the
// deck's mana cost with the player's mana, and the number of owned cards against the card pool's
// size. Slot i is locked while the game feature "cardslot" + i is locked and plays its unlock
// animation while the client-state key "unlock_cardslot" + i is set. Every change the deck widget
// reports lands in the deck record at once and reaches the backend 2000 ms after the last one,
// or at once when the panel is left. A tap on a deck card opens the fullscreen viewer, from which
// the card can be sold. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_carddeck.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::controls {

class CtrlDeckedit {
public:
    static constexpr double persistDelayMs = 2000;
    static constexpr double slideMs = 1000;
    static constexpr double fadeMs = 500;
    static constexpr const char* title = "Your Deck";
    static constexpr const char* manaText = "Mana needed: #manaCosts# / #maxMana#";
    static constexpr const char* barImage = "assets/gfx/hud/progressbar/hud_progressbarblue03.png";
    static constexpr const char* manaIconImage = "assets/gfx/hud/icons/hud_manaicon01.png";
    static constexpr components::CompProgressBar::Color lightGrey{229, 229, 229};
    static constexpr components::CompProgressBar::Color red{255, 0, 0};

    // Red only while the player's mana is below the deck's cost.
    static components::CompProgressBar::Color manaTextColor(double mana, double cost);
    // Red once the pool is full: its size known and not above the count.
    static components::CompProgressBar::Color poolCountColor(std::size_t count, std::optional<double> size);
    // "count/size", or the count alone while the size is unknown.
    static std::string poolCountText(std::size_t count, std::optional<double> size);

    struct Options {
        platform::display::GroupPtr parent;
        Value layout = "default.center";
    };
    struct Params {
        std::optional<bool> nodnd{};
        bool checkCards = false;
        // False where the panel has just been refreshed (by `enter`): its deck cards stay as built.
        bool refresh = true;
    };

    static std::shared_ptr<CtrlDeckedit> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    const std::optional<game::Deck>& getSelectedDeck() const { return selected_; }
    const std::shared_ptr<components::CompCarddeck>& getDeck() const { return deck_; }
    const std::shared_ptr<components::CompProgressBar>& getManaBar() const { return manaBar_; }
    pellux::widgets::WidgetPtr getPoolCountLabel() const { return poolCount_.lock(); }
    const std::shared_ptr<components::CompCardfullscreenV3>& getViewer() const { return viewer_; }
    bool persistPending() const { return persistTimer_.has_value(); }

    // The refresh, then `nodnd` to the deck widget and, with `checkCards`, every slot whose card
    // is no longer owned emptied.
    void update(const std::optional<Params>& params = std::nullopt);
    void updateComponents() { update(); }
    void fadeIn();
    void fadeOut(std::function<void()> onDone = nullptr);
    void enter();
    void exit();
    void destroy() { exit(); }

private:
    void build(const Options& options);
    void buildPoolBox();
    void refresh();
    void renewManaText();
    void renewPoolCount();
    void rebuildDeckCards();
    void onDeckChanged(int position);
    void persist();
    void openViewer(const std::shared_ptr<components::CompCardV3>& card);
    void removeViewer();

    std::weak_ptr<CtrlDeckedit> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> title_, manaIcon_, poolCount_;
    std::shared_ptr<components::CompCarddeck> deck_;
    std::shared_ptr<components::CompProgressBar> manaBar_;
    std::shared_ptr<components::CompCardfullscreenV3> viewer_;
    std::optional<game::Deck> selected_;
    double shownY_ = 0;
    double hiddenY_ = 0;
    bool listening_ = false;
    std::optional<platform::runtime::Lifetime::Id> persistTimer_;
    qvlib::EventListener listener_;
    qvlib::EventListener cardListener_;
    // The panel's show and hide tweens, cancelled together.
    platform::runtime::Lifetime tweens_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::controls
