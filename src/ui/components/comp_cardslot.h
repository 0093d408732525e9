// A card slot: a place for one card widget over a slot image. The player lifts the held card out
// (the shared card lift) and drops cards into it; it is a drop container
// of the screen's drag-and-drop controller that takes only cards, never card pieces, and nothing
// while locked. With a mana maximum it refuses a card that costs more than the maximum plus the
// mana of the card it would replace. Dispatches "cardChanged" {sender} after every drop into it
// and every successful drag out of it, and "manaOverflow" {sender} when the mana check refuses.
// Each slot owns the snap glides it starts and cancels only those. Owned by its view.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "ui/common/dragndrop.h"
#include "ui/components/card_lift.h"
#include "ui/components/comp_card_v3.h"
#include "ui/effects/fx_crack.h"

namespace ui::components {

class CompCarddeck;

class CompCardslot : public qvlib::EventDispatcher {
public:
    static constexpr const char* slotImage = "assets/gfx/hud/deckedit/cardslot.png";
    static constexpr const char* lockedImage = "assets/gfx/hud/deckedit/cardslotlocked.png";
    static constexpr const char* unlockAnimation = "assets/animations/unlock_deckslot.json";
    static constexpr const char* manaImage = "assets/gfx/hud/commons/increasemana.png";
    static constexpr const char* manaText =
        "Your maximum Mana is too low. You should increase your Mana next time you level up.";
    static constexpr double restScale = 0.5;
    static constexpr double snapMs = 150;
    static constexpr double unlockSpeed = 1.7;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout;
        Value eventid{}, helpId{}, tutorialId{};
        bool nodnd = false;
        bool slotLocked = false;
        bool withoutBackground = false;
    };
    struct Update {
        std::optional<bool> nodnd{};
        std::optional<bool> slotLocked{};
    };
    // {x, y} the centre of the slot image on the screen, {w, h} its size there.
    struct CardSize {
        double x = 0, y = 0, w = 0, h = 0;
    };

    static std::shared_ptr<CompCardslot> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    void setDeckReference(const std::weak_ptr<CompCarddeck>& deck) { deck_ = deck; }
    void setSlotId(int id) { slotId_ = id; }
    std::optional<int> getSlotId() const { return slotId_; }
    static std::string getType() { return "cardslot"; }

    // Puts the card in (gliding to the rest pose with `snap`, else placed at once); without a card
    // the held one is forgotten (the widget itself is left alone). Emits nothing.
    void setCard(const std::shared_ptr<CompCardV3>& card, bool snap = false);
    const std::shared_ptr<CompCardV3>& getCard() const { return card_; }
    bool isEmpty() const { return !card_; }
    CardSize getCardSize() const;
    void snapCardToPosition();
    // The locked image cracks off, then the unlock animation plays; `onDone` when it ends.
    void playUnlockAnimation(std::function<void()> onDone = nullptr);
    bool isSlotLocked() const { return locked_; }
    void setManaMaximum(std::optional<double> value) { manaMaximum_ = value; }
    std::optional<double> getManaMaximum() const { return manaMaximum_; }
    void update(const Update& params);

    // The slot's own acceptance check; the deck extends it for its slots.
    common::Acceptance acceptsDropable(const common::DragItemPtr& item);
    // The record the drag-and-drop controller keeps.
    const common::DropContainerPtr& asDropContainer() const { return container_; }

    void enter();
    void exit();
    void destroy();

private:
    void build(const Options& options);
    void buildContainer();
    void setLockedImage(bool locked);
    void putCard(const std::shared_ptr<CompCardV3>& card);
    void placeAtRest(bool snap);
    void settleForLift();
    common::DragItemPtr onDropedItem(const common::DragItemPtr& item);
    void dragCancelled();
    void dragSucceeded(const common::DragItemPtr& item, const common::DragItemPtr& replacement);
    void emitSelf(const char* name);

    std::weak_ptr<CompCardslot> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<pellux::widgets::Widget> image_;
    std::shared_ptr<effects::FxCrack> crack_;
    std::weak_ptr<CompCarddeck> deck_;
    common::DropContainerPtr container_;
    std::shared_ptr<CompCardV3> card_;
    std::optional<int> slotId_;
    std::optional<double> manaMaximum_;
    Value layout_;
    bool locked_ = false;
    bool dnd_ = true;
    bool withoutBackground_ = false;
    bool entered_ = false;
    CardLift lift_;
    // The snap glides, apart from the slot's other timers and tweens.
    platform::runtime::Lifetime snaps_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
