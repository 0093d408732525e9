// One card row of a result screen: the card's picture and a violet experience bar of the current
// level's range with the experience icon at its left end, beside the picture (to its left for an
// even row); the bar's label is the level text ("Level 3", or "Level 10 (MAX)" for a card already
// at its maximum level). While entered with a card, the row raises "cardLeveledUp" {`cardId`}
// (itself the sender) whenever the card manager levels that card up. `updateXp` moves the
// bar by the experience a fight gave, at most one level on (then over the next level's range),
// and credits it to the card unless told not to. A curve that lacks the bar's levels leaves the
// bar empty, with a log line.
// Owned by its view; the row starts transparent, its screen fades it in.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/cardmanager.h"
#include "platform/display/display_object.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_progress_bar.h"

namespace ui::components {

class CompPvpresultCardEntry : public qvlib::EventDispatcher {
public:
    static constexpr double pictureScale = 0.7;
    static constexpr double barGap = 50;
    static constexpr const char* barImg = "assets/gfx/hud/progressbar/hud_progressbarviolet03.png";
    static constexpr const char* iconImg = "assets/gfx/hud/icons/hud_experienceicon01.png";

    struct Options {
        platform::display::GroupPtr parent;
        std::string layout;
    };
    static std::shared_ptr<CompPvpresultCardEntry> create(const Options& options);

    // Shows the card of row `count` (1-based) at alpha 0; a null card hides the row's bar.
    void enter(const game::CardPtr& card, int count);
    // Hides the bar: an empty slot.
    void enter() { enter(nullptr, 0); }
    // Adds `xp` to the bar (and, unless skipCredit, to the owned card); true when the card
    // reaches its next level. A card the player does not own keeps its bar and answers false.
    bool updateXp(double xp, bool skipCredit);
    // Stops hearing the card manager.
    void exit();
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const std::string& levelText() const { return levelText_; }
    const std::shared_ptr<CompProgressBar>& bar() const { return bar_; }
    // The holder of the card's thumbnail, beside the row's point; none before a card entered.
    const platform::display::GroupPtr& thumbnail() const { return thumbnail_; }
    const game::CardPtr& card() const { return card_; }

    // The experience at which the card's curve reaches the level; none without that entry.
    static std::optional<double> levelXp(const Value& card, double level);
    // The experience range {from, to} of the card's level; none where the curve lacks either.
    static std::optional<std::pair<double, double>> levelRange(const Value& card, double level);
    static std::string levelTextOf(double level, bool atMax);

private:
    void build();
    static bool isAtMax(const Value& card, double level);
    void showText(double level, bool atMax);
    void showEmptyBar(bool withTransition);
    void showBar(const std::optional<std::pair<double, double>>& range, double xp, bool withTransition);

    game::CardPtr card_;
    std::string levelText_;
    std::weak_ptr<platform::display::Group> view_;
    std::weak_ptr<platform::display::Group> content_;
    std::shared_ptr<CompProgressBar> bar_;
    platform::display::GroupPtr thumbnail_;
    qvlib::EventListener cardsListener_;
};

}  // namespace ui::components
