// The card fusion panel in its first form: its title and no fusion slots yet, so no card lies
// on a slot. Dispatches "cardOnSlotChanged" once fusions run. Owned by its view.
#pragma once

#include <vector>

#include "game/cardmanager.h"
#include "ui/controls/ctrl_mode_panel.h"

namespace ui::controls {

class CtrlEvolve : public CtrlModePanel {
public:
    static constexpr const char* title = "Fusing cards";

    static std::shared_ptr<CtrlEvolve> create(const Options& options) {
        return make<CtrlEvolve>(options, title, "evolveCtrl.evolveLabelTopic");
    }

    // The card records in the two fusion slots.
    std::vector<game::CardPtr> getCardsOnSlots() const { return {}; }
    // The card id in fusion slot 1 or 2; none while it is empty.
    Value getEvolveSlotLeft() const { return Value(); }
    Value getEvolveSlotRight() const { return Value(); }
};

}  // namespace ui::controls
