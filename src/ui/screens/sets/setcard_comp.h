// One card place of the sets screen: the card of a template shown in colour when unlocked, or in
// black and white under the big lock, its reveal animation, and the zoom-only fullscreen viewer
// that a tap on the shown card opens while taps are active. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_cardfullscreen_v3.h"
#include "ui/widgets/defaultbutton.h"

namespace ui::screens::sets {

class SetcardComp {
public:
    static constexpr const char* lockImage = "assets/gfx/hud/icons/lock_big.png";
    static constexpr const char* revealAnimation = "assets/animations/cardalbumonecard.json";
    static constexpr double revealSpeed = 0.8;

    // Builds the place at `layout` under `parent` from the place's view definition.
    static std::shared_ptr<SetcardComp> create(const Value& layout, const std::weak_ptr<platform::display::Group>& parent);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The card button.
    pellux::widgets::WidgetPtr getDisplayObject() const { return card_.lock(); }

    // Cancels a running reveal, takes `templateId` and `unlocked` when given and shows the card.
    void update(const Value& params);
    // Hides the card and its lock and forgets the template; a tap then does nothing.
    void clear();
    // Plays the reveal over the card, then `onDone`; a running reveal is stopped first.
    void playUnlockAnimation(std::function<void()> onDone);
    // Removes a running reveal without its `onDone`.
    void cancelAnimation();
    void deactivateFullscreenCard() { tapsActive_ = false; }
    void activateFullScreenCard() { tapsActive_ = true; }

    const Value& getTemplateId() const { return templateId_; }
    void setTemplateId(const Value& id) { templateId_ = id; }
    bool isUnlocked() const { return unlocked_; }
    bool isLockShown() const;
    bool isRevealing() const { return !reveal_.expired(); }
    bool tapsActive() const { return tapsActive_; }
    // The picture the card shows (empty before a template).
    const std::string& pictureName() const { return pictureName_; }
    std::shared_ptr<components::CompCardfullscreenV3> viewer() const { return viewer_.lock(); }

    // A tap on the card: opens the viewer while taps are active and a card is shown.
    void cardPressed();

    void enter() {}
    void exit() {}
    void destroy();

private:
    SetcardComp() = default;
    void show();
    void removeViewer();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> card_;
    std::weak_ptr<widgets::DefaultButton> button_;
    std::weak_ptr<pellux::widgets::Widget> lock_;
    std::weak_ptr<components::CompAnimPlayer> reveal_;
    std::weak_ptr<components::CompCardfullscreenV3> viewer_;
    Value templateId_;
    std::string pictureName_;
    bool unlocked_ = false;
    bool tapsActive_ = true;
    bool shown_ = false;
    platform::runtime::Lifetime lifetime_;
};

// Registers the place's type with the component registry, for the screen's view definition.
void registerSetcardType();

}  // namespace ui::screens::sets
