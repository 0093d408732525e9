// The enemy info view: another player's picture, name, strongest card, stats, completed quests and
// won fights in a dimmed modal frame with a close X, and optionally a fight button and a reroll
// button (the latter only while the feature "pvp_new_enemy" is unlocked). The view keeps the data
// it was given and merges each update into it; the buttons call the callbacks last given, and one
// never given does nothing. A tap on a known card opens the fullscreen viewer with only the zoom
// button. Owned by its view; removing the view runs `destroy()` (= `exit()`).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"
#include "ui/components/small/comp_big_stats.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::components {
class CompCardfullscreenV3;
}

namespace ui::components::pvp {

class CompEnemyinfoPopup {
public:
    static constexpr const char* defaultPicture = "assets/gfx/hud/icons/default_player.jpg";
    static constexpr const char* questionThumb = "assets/gfx/hud/deckedit/cardslot_question01_thumb.png";
    static constexpr const char* shownEvent = "ui.comp_pvp_cardpieces_popup";
    static constexpr const char* fightEventId = "comp_pvp_cardpieces_popup_attack_button";

    using Range = small::CompBigStats::Range;
    // Each field absent keeps the stored one.
    struct Data {
        std::optional<std::string> username;
        std::optional<std::string> fbId;
        std::optional<Value> cardTemplate;  // a card template record
        std::optional<double> finishedQuests, wonFights, level;
        std::optional<Range> xp, mana, stamina, health;
    };
    struct Callbacks {
        std::optional<std::function<void()>> closeCallback, fightBtnCallback, newEnemyBtnCallback;
    };
    struct Create {
        Value layout = "default.center";
        std::weak_ptr<platform::display::Group> parent;
        bool showNextEnemyBtn = false;
        bool showFightBtn = false;
        Callbacks callbacks;
        Data data{};
    };

    // nullptr when the frame cannot be made.
    static std::shared_ptr<CompEnemyinfoPopup> create(const Create& create);
    void update(const Data& data, const Callbacks& callbacks = {});
    void enter();
    void exit();
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const;
    std::shared_ptr<popups::CompDynamicDefaultPopup> frame() const { return frame_.lock(); }
    std::shared_ptr<small::CompBigStats> stats() const { return stats_.lock(); }
    std::shared_ptr<widgets::DefaultButton> cardButton() const { return cardButton_.lock(); }
    std::shared_ptr<widgets::DefaultButton> fightButton() const { return fightButton_.lock(); }
    std::shared_ptr<widgets::DefaultButton> rerollButton() const { return rerollButton_.lock(); }
    std::shared_ptr<CompCardfullscreenV3> viewer() const { return viewer_.lock(); }
    // The picture shown: the default one or a profile picture.
    const std::string& pictureName() const { return pictureName_; }
    const std::string& cardImage() const { return cardImage_; }

private:
    struct Stored {
        std::string username;
        std::optional<std::string> fbId;
        Value cardTemplate;
        double finishedQuests = 0, wonFights = 0, level = 1;
        small::CompBigStats::Values ranges;
    };

    void buildContent(const pellux::widgets::WidgetPtr& content, const Create& create);
    void merge(const Data& data);
    void apply(const Callbacks& callbacks);
    void refresh();
    void showPicture(const std::string& name);
    void openCard();
    void removeViewer();
    static void call(const std::function<void()>& callback);

    std::weak_ptr<CompEnemyinfoPopup> self_;
    std::weak_ptr<popups::CompDynamicDefaultPopup> frame_;
    std::weak_ptr<pellux::widgets::Widget> content_;
    std::weak_ptr<platform::display::DisplayObject> picture_;
    std::weak_ptr<pellux::widgets::Widget> pictureFrame_;
    std::weak_ptr<pellux::widgets::Widget> nameLabel_;
    std::weak_ptr<pellux::widgets::Widget> questValue_;
    std::weak_ptr<pellux::widgets::Widget> fightValue_;
    std::weak_ptr<small::CompBigStats> stats_;
    std::weak_ptr<widgets::DefaultButton> cardButton_;
    std::weak_ptr<widgets::DefaultButton> fightButton_;
    std::weak_ptr<widgets::DefaultButton> rerollButton_;
    std::weak_ptr<CompCardfullscreenV3> viewer_;
    std::function<void()> fightCallback_, rerollCallback_;
    Stored stored_;
    std::string pictureName_ = defaultPicture;
    std::string cardImage_ = questionThumb;
    bool entered_ = false;
    bool everEntered_ = false;
};

}  // namespace ui::components::pvp
