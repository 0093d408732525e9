// The quest screen's mini deck: a strip showing the five slots of the player's first deck. It
// flashes one card slot red at each kill, takes a won card into the deck when a usable slot,
// the mana budget and the same-card limit allow it, and flies the card into its slot under a
// flash. Owned by its view; removing the view ends its animations.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/deck.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/comp_card_v3.h"
#include "ui/effects/fx_flash.h"
#include "ui/effects/fx_minideckglow.h"

namespace ui::components {

class CompMiniDeck {
public:
    static constexpr const char* backgroundImg = "assets/gfx/hud/quest/minideck/minideck.jpg";
    static constexpr const char* noDeckError = "error no decks !!!";
    // Won cards take the middle slot first, then outwards.
    static constexpr std::array<int, game::Deck::slotCount> fillOrder{3, 2, 4, 1, 5};
    static constexpr double flightStepMs = 200;
    // The landing flash's scale and time factor: its midpoint comes after 600 ms.
    static constexpr double landingFlash = 1.5;
    static constexpr double slotFadeMs = 400;

    // The options' data: `layout` (default "default.center").
    static std::shared_ptr<CompMiniDeck> create(const pellux::widgets::WidgetOptions& options);

    void enter() { update(); }
    // Cancels the flights: the flying cards go, the slots show their cards.
    void exit();
    void destroy() { exit(); }

    // Shows the deck's cards and refills the list of slots to flash.
    void update();
    // Flashes one card slot that has not flashed since the list was last filled, at random.
    void fire();
    // Whether the same-card limit allows the card, a usable slot is free and the shown cards'
    // mana plus the card's stays within the player's maximum mana.
    bool checkSlotAndManaPool(const CompCardV3& card) const;
    // Puts the card into the deck at the first usable slot and sends the deck to the backend;
    // false without a usable slot or a deck.
    bool persistNewCard(const CompCardV3& card);
    // Flies the card widget into its slot (the widget is removed at its end); false when the deck
    // does not hold the card, no usable slot is left or the mana budget would be exceeded.
    bool receiveCard(const std::shared_ptr<CompCardV3>& card);
    // The tutorial's card: the landing flash on the slot (1 to 5), the image shown at its
    // midpoint, and the slot among those the kills flash.
    void setTutorialCard(const std::string& image, int slot);

    // The first usable slot in fill order: showing no card, its "cardslot" feature unlocked and
    // its "unlock_cardslot" state not set.
    std::optional<int> nextUsableSlot() const;
    // The card shown in the slot, or nullptr.
    game::CardPtr shownCard(int slot) const;
    pellux::widgets::WidgetPtr slotView(int slot) const;
    std::shared_ptr<effects::FxMiniDeckGlow> glow(int slot) const { return glows_.at(slot - 1); }
    std::shared_ptr<effects::FxFlash> flash() const { return flash_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    void build(const pellux::widgets::WidgetPtr& view);
    void showInSlot(int slot, const game::CardPtr& card);
    void fly(const pellux::widgets::WidgetPtr& card, platform::display::Point to);
    void landed(int slot);
    // Flashes onto the slot; `atMidpoint` runs when the flash is brightest.
    void flashOnto(int slot, std::function<void()> atMidpoint);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::array<pellux::widgets::WidgetPtr, game::Deck::slotCount> slots_;
    std::array<std::shared_ptr<effects::FxMiniDeckGlow>, game::Deck::slotCount> glows_;
    std::shared_ptr<effects::FxFlash> flash_;
    game::SlotCards shown_;
    std::vector<int> toFlash_;
    std::vector<std::weak_ptr<platform::display::DisplayObject>> flying_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
