// The sacrifice stack of card training: a slot that piles up to 9 card widgets, slightly fanned,
// over a skull slot image. The player drops cards onto it and drags the top card away again (the
// shared card lift), never back onto the stack; only the top card answers taps. It is a drop container of the
// screen's drag-and-drop controller that takes only cards, never card pieces, and never hands a
// card back in exchange. Dispatches "cardStackChanged" {name, sender} after `setCard`, after every
// drop and after every successful drag away. Each stack owns the snap glides it starts and
// cancels only those. Owned by its view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/common/dragndrop.h"
#include "ui/components/card_lift.h"
#include "ui/components/comp_card_v3.h"

namespace ui::components {

class CompCardstackslot : public qvlib::EventDispatcher {
public:
    static constexpr const char* slotImage = "assets/gfx/hud/deckedit/cardslotskull.png";
    static constexpr const char* fullText = "You're not allowed to sacrifice more than 9 cards at once.";
    static constexpr std::size_t capacity = 9;
    static constexpr double restScale = 0.5;
    // Each card rests 2 points right of and 3 points above the one below it.
    static constexpr double fanX = 2;
    static constexpr double fanY = -3;
    static constexpr double snapMs = 150;

    using Card = std::shared_ptr<CompCardV3>;
    using Stack = std::vector<Card>;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout;
        Value eventid{}, helpId{}, tutorialId{};
        bool nodnd = false;
        bool withoutBackground = false;
    };
    struct Update {
        std::optional<bool> nodnd;
    };

    static std::shared_ptr<CompCardstackslot> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    void setSlotId(int id) { slotId_ = id; }
    std::optional<int> getSlotId() const { return slotId_; }

    // Puts the card on top (gliding to its rest place with `snap`, else placed at the centre) and
    // emits "cardStackChanged"; without a card nothing happens.
    void setCard(const Card& card, bool snap = false);
    Card getTopCard() const { return stack_.empty() ? nullptr : stack_.back(); }
    // The stack itself, bottom card first.
    const Stack& getAllCardsOfStack() const { return stack_; }
    // Forgets every card and leaves the widgets alone, for a caller that took them.
    void clearStackData() { stack_.clear(); }
    bool isEmpty() const { return stack_.empty(); }
    void snapCardToPosition();
    // Removes the lowest card with that card id; the cards above it move down at once.
    void removeCardFromSlot(const std::string& cardId);
    // Removes every card widget from the display and empties the stack.
    void cleanupStack();
    void update(const Update& params);

    common::Acceptance acceptsDropable(const common::DragItemPtr& item) const;
    // The record the drag-and-drop controller keeps.
    const common::DropContainerPtr& asDropContainer() const { return container_; }

    // The rest place of the card at 1-based `position`, in the stack's coordinates.
    static platform::display::Point restPlace(std::size_t position);

    void enter();
    void exit();
    void destroy();

private:
    void build(const Options& options);
    void buildContainer();
    void putCard(const Card& card);
    void applyClickRule();
    Card liftable() const;
    void glideToTop(const Card& card);
    common::DragItemPtr onDropedItem(const common::DragItemPtr& item);
    void dragCancelled(const common::DragItemPtr& item);
    void dragSucceeded(const common::DragItemPtr& item, const common::DragItemPtr& replacement);
    void emitChanged();

    std::weak_ptr<CompCardstackslot> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    common::DropContainerPtr container_;
    Stack stack_;
    std::optional<int> slotId_;
    Value layout_;
    bool dnd_ = true;
    bool entered_ = false;
    CardLift lift_;
    // The snap glides, apart from the stack's other timers and tweens.
    platform::runtime::Lifetime snaps_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
