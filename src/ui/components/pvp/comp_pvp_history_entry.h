// One fight of the player's fight history: a framed row with the opponent's name, whether the
// player attacked or defended, the result in its colour, the date and time of the fight in local
// time, the thumbnail of the opponent's strongest card (which opens the zoom-only card viewer),
// and the info and watch buttons, which dispatch "showEnemyInfo" (`enemyInfo` = the opponent's
// record) and "watchFight" (`data` = the whole entry), each with `name`. Owned by its view.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {
class CompCardfullscreenV3;
}

namespace ui::components::pvp {

// What a history row shows, from the entry and the fight's local time in seconds.
struct HistoryRow {
    std::string result;  // "Won", "Lost" or "Draw" (untranslated)
    Value color;         // the result's text colour
    std::string icon;    // the attack-direction icon
    std::string date;    // dd.mm.yyyy, or `unknownDate` for a time beyond the calendar
    std::string time;    // hh:mm:ss, or `unknownDate` likewise
};
HistoryRow historyRowOf(const Value& entry, double localSeconds);

class CompPvpHistoryEntry : public qvlib::EventDispatcher {
public:
    static constexpr const char* showInfoEvent = "showEnemyInfo";
    static constexpr const char* watchEvent = "watchFight";
    static constexpr const char* defaultBackground = "assets/gfx/hud/popupframe/popup_fill.png";
    static constexpr const char* defendedIcon = "assets/gfx/hud/icons/defended_icon.png";
    static constexpr const char* attackedIcon = "assets/gfx/hud/icons/attacked_icon.png";
    static constexpr const char* unknownDate = "?";
    static constexpr const char* questionThumb = "assets/gfx/hud/deckedit/cardslot_question01_thumb.png";
    static constexpr double cardWidth = 74;
    static constexpr double cardHeight = 104;

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "pvpLanding.enemyEntry";
        Value data;  // the history entry
        double width = 310;
        double height = 140;
        std::string background = defaultBackground;
    };

    // nullptr when the view cannot be made.
    static std::shared_ptr<CompPvpHistoryEntry> create(const Params& params);

    const Value& getHistoryData() const { return params_.data; }
    void enter() {}
    // Removes the card viewer this entry has open.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    bool cardActive() const { return !cardTemplate_.is_null(); }
    std::shared_ptr<widgets::DefaultButton> cardButton() const { return card_.lock(); }
    std::shared_ptr<widgets::DefaultButton> infoButton() const { return info_.lock(); }
    std::shared_ptr<widgets::DefaultButton> watchButton() const { return watch_.lock(); }
    pellux::widgets::WidgetPtr nameLabel() const { return name_.lock(); }
    pellux::widgets::WidgetPtr resultLabel() const { return result_.lock(); }
    pellux::widgets::WidgetPtr dateLabel() const { return date_.lock(); }
    pellux::widgets::WidgetPtr timeLabel() const { return time_.lock(); }
    pellux::widgets::WidgetPtr attackIcon() const { return icon_.lock(); }
    std::shared_ptr<CompCardfullscreenV3> openViewer() const { return viewer_.lock(); }

private:
    void build();
    void buildCard(const platform::display::GroupPtr& view);
    void buildButtons(const platform::display::GroupPtr& view);
    void openCard();

    Params params_;
    Value cardTemplate_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> name_;
    std::weak_ptr<pellux::widgets::Widget> result_;
    std::weak_ptr<pellux::widgets::Widget> date_;
    std::weak_ptr<pellux::widgets::Widget> time_;
    std::weak_ptr<pellux::widgets::Widget> icon_;
    std::weak_ptr<widgets::DefaultButton> card_;
    std::weak_ptr<widgets::DefaultButton> info_;
    std::weak_ptr<widgets::DefaultButton> watch_;
    std::weak_ptr<CompCardfullscreenV3> viewer_;
    std::weak_ptr<CompPvpHistoryEntry> self_;
};

}  // namespace ui::components::pvp
