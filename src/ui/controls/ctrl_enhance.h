// The card training panel: the training slot takes the card to train, the sacrifice stack up to 9
// cards to give up for it, and the price in coins follows the stack alone. "Ok" warns first about
// valuable, deck-1 or fused cards on the stack, then sends the training ("cards3/enhance"); the
// backend decides the trained card. Once its answer "enhance" is in and the shine's opening has
// run, the panel deducts the paid amounts, applies the trained card, and plays the training
// overlay, whose close destroys the sacrificed cards. The trained card stays in the slot.
// Dispatches "enhancedStarted" once the overlay is pushed, then "cardOnSlotChanged" and
// "enhancedFinished" once it has closed. An answer that comes after `exit` is not applied.
// Owned by its view.
#pragma once

#include <vector>

#include "ui/components/comp_cardslot.h"
#include "ui/components/comp_cardstackslot.h"
#include "ui/controls/ctrl_mode_panel.h"

namespace ui::controls {

class CtrlEnhance : public CtrlModePanel {
public:
    static constexpr const char* title = "Training card";
    static constexpr const char* skullImage = "assets/gfx/hud/deckedit/cardslotskull.png";
    static constexpr const char* noTrainingCardText = "Please add one card to the Training slot to do this.";
    static constexpr const char* noSacrificeText = "Add at least one card to the sacrifice stack to do this.";
    static constexpr const char* bothEmptyText = "Add one card to the Training slot and at least one card to the Sacrifice slot.";
    static constexpr const char* sacrificeImage = "assets/gfx/hud/commons/fx_alldieskull01.png";
    static constexpr const char* trainingOverlay = "ui.screens.overlays.enhanceanim2";
    // A card whose rarity sells at this factor or more is valuable.
    static constexpr double valuableSellFactor = 4;

    // What the stack's cards are, for the warning before a training.
    struct StackFlags {
        bool valuable = false;
        bool inDeck = false;
        bool fused = false;
    };
    static StackFlags flagsOf(const std::vector<game::CardPtr>& records);
    // The warning's lines joined by line breaks; none when no flag is set.
    static std::optional<std::string> warningText(const StackFlags& flags, std::size_t stackSize);

    static std::shared_ptr<CtrlEnhance> create(const Options& options) { return make<CtrlEnhance>(options); }
    static Look look();

    // Every owned card outside the training slot and the sacrifice stack.
    std::vector<game::CardPtr> getAllRemainingCards() const;
    // The training slot's card `cid`; none while it is empty.
    Value getEnhanceSlot() const;
    // The highest mana cost on the sacrifice stack, 0 while it is empty.
    double getMaxManaOnSacrificeStack() const;
    // The `cid`s of the stack's cards, bottom first; none while it is empty.
    Value getSacrificeStack() const;

    const std::shared_ptr<components::CompCardslot>& getSlot() const { return slot_; }
    const std::shared_ptr<components::CompCardstackslot>& getStack() const { return stack_; }

    void update(const std::optional<Params>& params = std::nullopt);
    void updateComponents();
    void enter() override;
    void exit() override;

private:
    void build() override;
    std::vector<game::CardPtr> stackRecords() const;
    game::CardPtr slotRecord() const;
    void checkCards();
    void renewButton();
    void renewPrice();
    void onStackChanged();
    void onSlotChanged();
    void train();
    void afterWarning();
    void start(double coins, double gems);
    void onAnswer(const Value& message);
    void complete();
    void overlayClosed(const std::vector<game::CardPtr>& sacrificed);

    std::shared_ptr<components::CompCardstackslot> stack_;
    std::shared_ptr<components::CompCardslot> slot_;
    Value answer_;
};

}  // namespace ui::controls
