// One opponent of the arena list: a framed row with the name in the difficulty's style, the
// level, health and (when the record has them) PvP points, the thumbnail of the opponent's
// strongest card, which opens the zoom-only card viewer, and the info and attack buttons, which
// dispatch "showEnemyInfo" and "attackEnemy" with `name`, `sender` and `enemyInfo` (the record).
//
// A yieldable entry is built in three parts (`buildNext`), so that a coroutine can pause after the
// stat labels and after the card; it stays hidden until the last part. Owned by its view.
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

class CompEnemyEntry : public qvlib::EventDispatcher {
public:
    static constexpr const char* showInfoEvent = "showEnemyInfo";
    static constexpr const char* attackEvent = "attackEnemy";
    static constexpr const char* questionThumb = "assets/gfx/hud/deckedit/cardslot_question01_thumb.png";
    static constexpr double cardWidth = 59;
    static constexpr double cardHeight = 83;
    // With PvP points the three stat rows share the room of two.
    static constexpr double compactScale = 0.8;
    static constexpr double levelRaise = 11;
    static constexpr double healthRaise = 15.5;

    struct Params {
        std::weak_ptr<platform::display::Group> parent;
        Value layout = "pvpLanding.enemyEntryArena";
        Value data;  // the enemy record
        double width = 310;
        double height = 110;
        bool yieldable = false;
        std::string enemyStrengthFontStyle = "cardLevel";
        std::string enemyStrengthFrame;  // none when empty
        bool helpText = false;
    };

    // nullptr when the view cannot be made. Built completely unless `yieldable`.
    static std::shared_ptr<CompEnemyEntry> create(const Params& params);
    // Builds the next part; false once the entry is complete.
    bool buildNext();

    const Value& getEnemyData() const { return params_.data; }
    void enter() {}
    // Removes the card viewer this entry has open.
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // Whether the card thumbnail opens the viewer (the template is known and has a picture).
    bool cardActive() const { return !cardTemplate_.is_null(); }
    std::shared_ptr<widgets::DefaultButton> cardButton() const { return card_.lock(); }
    std::shared_ptr<widgets::DefaultButton> infoButton() const { return info_.lock(); }
    std::shared_ptr<widgets::DefaultButton> attackButton() const { return attack_.lock(); }
    // The stat rows' labels (level, health, PvP points; the last null without points).
    pellux::widgets::WidgetPtr statLabel(int row) const;
    pellux::widgets::WidgetPtr nameLabel() const { return name_.lock(); }
    std::shared_ptr<CompCardfullscreenV3> openViewer() const { return viewer_.lock(); }

private:
    void buildStats();
    void buildCard();
    void buildButtons();
    void openCard();
    void dispatch(const char* name);
    pellux::widgets::WidgetPtr stat(const char* image, const char* imageLayout, const char* labelLayout,
                                    const Value& text, const char* helpId, int row);

    Params params_;
    int built_ = 0;
    Value cardTemplate_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> box_;
    std::weak_ptr<pellux::widgets::Widget> name_;
    std::weak_ptr<pellux::widgets::Widget> statIcons_[3];
    std::weak_ptr<pellux::widgets::Widget> statLabels_[3];
    std::weak_ptr<widgets::DefaultButton> card_;
    std::weak_ptr<widgets::DefaultButton> info_;
    std::weak_ptr<widgets::DefaultButton> attack_;
    std::weak_ptr<CompCardfullscreenV3> viewer_;
    std::weak_ptr<CompEnemyEntry> self_;
};

}  // namespace ui::components::pvp
