// The deck widget: a framed row of five card slots, numbered 1 to 5 from left to right, showing
// and editing one deck. It adds the deck rules to its slots: locked slots, a mana budget over the
// whole deck (after `enableManaMaximum`) and the limit on equal cards, where moves between slots
// skip the limit. It never reads or writes the stored deck: after each change made by the player
// it plays its sound, fires the UI event {type "player", eventid "deck_changed"} and dispatches
// "deckChanged" {sender, position}. The frame itself takes drops into its lowest empty slot while
// no slot is locked. Owned by its view.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/deck.h"
#include "qvlib/eventlistener.h"
#include "ui/components/comp_cardslot.h"

namespace ui::components {

class CompCarddeck : public qvlib::EventDispatcher {
public:
    static constexpr const char* defaultBackground = "assets/gfx/hud/popupframe/popup_fill.png";
    static constexpr const char* frameFolder = "assets/gfx/hud/popupframe/largeframe/";
    static constexpr const char* limitImage = "assets/gfx/hud/popupframe/popup_fill.png";
    static constexpr const char* limitText = "You're not allowed to use more than #maxCount# of the same cards in your deck.";
    static constexpr double slotScale = 1.2;

    using Flags = std::array<bool, game::Deck::slotCount>;
    using Cards = std::map<int, std::shared_ptr<CompCardV3>>;

    struct Options {
        platform::display::GroupPtr parent;
        Value layout;
        Value helpId{}, tutorialId{};
        std::string background = defaultBackground;
        bool nodnd = false;
        bool cardDeck = false;
        Flags lockedCardSlots{};
        Flags showUnlockAnimation{};
    };
    struct Update {
        // Slot to card widget, every slot taken from it (an absent entry empties the slot).
        std::optional<Cards> cards{};
        std::optional<bool> nodnd{};
    };

    static std::shared_ptr<CompCarddeck> create(const Options& options);

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

    std::shared_ptr<CompCardslot> getCardSlotComponent(int i) const;
    bool isCardSlotLocked(int i) const;
    // Takes slot i out of the deck; it stays where it is and the deck no longer touches it.
    std::shared_ptr<CompCardslot> removeCardSlotComponent(int i);
    bool containsCard(const std::shared_ptr<CompCardV3>& card) const;
    Cards getCards() const;
    std::shared_ptr<CompCardV3> getCard(int i) const;
    // The sum of the held cards' `manaCost` (0 for a card without one).
    double getDeckMana() const;
    void setCard(int i, const std::shared_ptr<CompCardV3>& card, bool snap = false);
    // The lowest slot without a card, locked slots included.
    std::optional<int> getEmptySlot() const;
    void update(const Update& params);
    void enableManaMaximum(double max);
    // Every held card follows `source`'s alpha.
    void setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source);

    // A slot's check extended by the deck's rules; `source` is none for drops on the frame.
    common::Acceptance acceptsInSlot(CompCardslot& slot, const common::DragItemPtr& item,
                                     const common::DropContainer* source);
    const common::DropContainerPtr& asDropContainer() const { return container_; }

    void enter();
    void exit();
    void destroy();

private:
    void build(const Options& options);
    void buildContainer();
    common::Acceptance acceptsOnFrame(const common::DragItemPtr& item, const common::DropContainer& source);
    common::DragItemPtr onDropedOnFrame(const common::DragItemPtr& item);
    void onSlotChanged(CompCardslot& slot);
    void updateManaMaxima();
    void registerWithManager(bool on);

    std::weak_ptr<CompCarddeck> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    // Index 0 stays empty: slots are numbered 1 to 5.
    std::array<std::shared_ptr<CompCardslot>, game::Deck::slotCount + 1> slots_{};
    common::DropContainerPtr container_;
    common::DropRegistration registration_;
    std::optional<double> manaMaximum_;
    bool dnd_ = true;
    bool entered_ = false;
    bool subscribed_ = false;
    qvlib::EventListener listener_;
};

}  // namespace ui::components
