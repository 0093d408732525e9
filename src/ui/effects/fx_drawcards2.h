// The booster draw: dims the screen, shuffles a card back off the booster's stack, then shows the
// drawn cards one at a time, each until the player taps, and collects it. The effect holds no list
// of cards: it asks its host for the next one with "readyForCard" {name}, and the host answers
// with `drawCard` for every card but the last and `drawingFinished` for the last. At the end the
// dimmer fades and "drawCardsDone" {name} follows. Owned by its view, the container.
#pragma once

#include <memory>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/components/comp_anim_player.h"
#include "ui/components/comp_card_v3.h"
#include "ui/components/comp_clickcatcher.h"
#include "util/gfxutil.h"

namespace ui::effects {

class FxDrawCards2 : public qvlib::EventDispatcher {
public:
    static constexpr double dimAlpha = 200.0 / 255.0;
    static constexpr double dimInMs = 400;
    static constexpr double dimOutMs = 380;
    static constexpr const char* cardBackImage = "assets/gfx/hud/shop/cards_rear/shop_cardpull01.png";

    struct Options {
        Value layout{};
        platform::display::GroupPtr parent;
    };
    static std::shared_ptr<FxDrawCards2> create(const Options& options);
    static std::shared_ptr<FxDrawCards2> create() { return create(Options{}); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

    // Begins the draw: the dimmer fades in, and the shuffle plays from the stack (centre and size
    // in content coordinates) or, without one, "readyForCard" comes at once.
    void update(std::optional<util::gfxutil::ContentArea> stackPosition = std::nullopt);
    // Shows the record and, after the player's tap, collects it; nothing (logged) without one.
    void drawCard(const game::CardPtr& cardData);
    // Shows the last card as a level-1 card of its template and collects it; without a record
    // it only reports the end.
    void drawingFinished(const game::CardPtr& cardData);
    void enter() {}
    void exit() {}
    // Removes the current card and the players.
    void destroy();

    const std::shared_ptr<components::CompCardV3>& currentCard() const { return card_; }
    const platform::display::ObjectPtr& dimmer() const { return dimmer_; }

private:
    void build(const Options& options);
    void shuffle(const util::gfxutil::ContentArea& stack);
    void shuffled();
    void show(const game::CardPtr& record, void (FxDrawCards2::*onTap)());
    void collect();
    void collectLast();
    void collected();
    void lastCollected();
    void collectWith(const std::shared_ptr<components::CompAnimPlayer>& player, void (FxDrawCards2::*onEnd)());
    void fadeDimmer(double alpha, double ms, std::function<void()> onComplete = nullptr);
    void removeCard();
    void dispatch(const char* name);

    std::weak_ptr<platform::display::Group> view_;
    platform::display::ObjectPtr dimmer_;
    platform::display::ObjectPtr cardBack_;
    std::shared_ptr<components::CompAnimPlayer> shufflePlayer_, drawPlayer_, collectPlayer_, lastCollectPlayer_;
    std::shared_ptr<components::CompClickCatcher> catcher_;
    std::shared_ptr<components::CompCardV3> card_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
