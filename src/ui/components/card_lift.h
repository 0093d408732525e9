// The touch and hover handling that a card slot and the sacrifice stack share. A touch that
// begins on the holder's view is watched from the input (the card under the finger takes the tap
// itself); a move of 8 points, or any move 150 ms after the touch began, lifts the holder's card
// into a drag of the screen's drag-and-drop controller, the card settling 25 points above the
// finger at scale 0.7, tilted by -10°, and plays "ui_decksetup_card_take" once per touch. A
// dragged card over the holder brings the holder to the front and glows, and the holder's blue
// glow frame (its slot size plus 15 by 18 points) pulses. It never consumes a touch. Held by its
// holder, whose view it watches; its lifetime ends with that view.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/common/dragndrop.h"
#include "ui/components/comp_card_v3.h"
#include "ui/effects/fx_cardglow.h"

namespace ui::components {

class CardLift {
public:
    static constexpr double liftMs = 150;
    static constexpr double liftDistance = 8;
    static constexpr double liftRise = 25;
    static constexpr double liftScale = 0.7;
    static constexpr double liftRotation = -10;

    // What the holder decides. The functions are called only while the holder's view lives.
    struct Holder {
        pellux::widgets::WidgetPtr view;
        Value layout;                 // the slot size of the glow frame
        common::DropContainerPtr container;
        bool dropBackAllowed = false;  // whether the lifted card may land on its holder again
        // Whether a touch that begins now is watched at all.
        std::function<bool()> watches;
        // The card a move lifts now; none leaves it lying.
        std::function<std::shared_ptr<CompCardV3>()> liftable;
        // Runs just before the lift.
        std::function<void()> beforeLift{};
    };

    // Whether a move this far from the start, this long after it, lifts the held card.
    static bool liftsAt(double distance, double heldMs) { return distance >= liftDistance || heldMs >= liftMs; }

    // Builds the glow frame behind the holder's card; called once, when the holder is built.
    void attach(Holder holder);
    const std::shared_ptr<effects::FxCardGlow>& glow() const { return glow_; }
    common::DropRegistration& registration() { return registration_; }
    // Registers the holder's container when `dropsOn`, and starts watching touches.
    void listen(bool dropsOn);
    // Switches the holder's registration while it listens.
    void setRegistered(bool on);
    // Forgets the touch, stops watching, and unregisters (ending a drag in progress).
    void stop();
    void onDragOver(const common::DragOver& over);

private:
    void onTouch(const platform::display::TouchEvent& event);
    void watchTouch(const platform::display::TouchEvent& event);
    void lift(double touchY);
    void endTouch();

    struct Touch {
        int id = 1;
        platform::display::Point start;
        double startMs = 0;
        bool lifting = false;
        bool takeSoundPlayed = false;
    };

    Holder holder_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::shared_ptr<effects::FxCardGlow> glow_;
    common::DropRegistration registration_;
    std::shared_ptr<CompCardV3> hovered_;
    std::optional<Touch> touch_;
    bool listening_ = false;
    std::optional<platform::display::HandlerId> touchListener_;
    std::optional<platform::runtime::Lifetime::Id> touchObserver_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
