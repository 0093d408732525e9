// The card fusion panel: two slots for two equal cards (the same `card_template_id`, whatever
// their levels) and the fusion price of the pair. "Ok" sends the fusion ("cards2/fuse"); the
// backend decides the new card. Once its answer "fuse" is in, the new template's images fetched,
// and the shine's opening run, the panel deducts the paid amounts, replaces the two cards by the
// new one (which takes the deck-1 place of the pair, the slot-2 card's when both stood there),
// and plays the fusion overlay. Dispatches "cardOnSlotChanged" {cardsOnSlots} when the kind of
// card in a slot changed while fewer than two cards lie in the slots, and without cards after a
// fusion. Two equal cards whose template offers no fusion price are logged and warned about,
// and nothing is sent. An answer that comes after `exit` is not applied. Owned by its view.
#pragma once

#include <array>
#include <vector>

#include "ui/components/comp_cardslot.h"
#include "ui/controls/ctrl_mode_panel.h"

namespace ui::controls {

class CtrlEvolve : public CtrlModePanel {
public:
    static constexpr const char* title = "Fusing cards";
    static constexpr const char* pairText = "You need two equal cards of the same evolution state to do this.";

    static std::shared_ptr<CtrlEvolve> create(const Options& options) { return make<CtrlEvolve>(options); }
    static Look look();

    // The card records in the two slots, slot 1 first.
    std::vector<game::CardPtr> getCardsOnSlots() const;
    // The card `cid` in slot 1 or 2; none while it is empty.
    Value getEvolveSlotLeft() const;
    Value getEvolveSlotRight() const;
    const std::shared_ptr<components::CompCardslot>& getSlot(int number) const { return slots_[number == 2 ? 1 : 0]; }
    // Whether the slots hold a fusable pair.
    bool canFuse() const;

    void update(const std::optional<Params>& params = std::nullopt);
    void updateComponents();
    void enter() override;
    void exit() override;

private:
    void build() override;
    game::CardPtr recordIn(int index) const;
    void refresh();
    void onSlotChanged();
    void fuse();
    void start(double coins, double gems);
    void onAnswer(const Value& message);
    void complete();
    std::shared_ptr<components::CompCardV3> fusedWidget(const game::CardPtr& record, int slotIndex);

    std::array<std::shared_ptr<components::CompCardslot>, 2> slots_;
    std::array<Value, 2> lastTemplate_;
    Value fused_;
};

}  // namespace ui::controls
