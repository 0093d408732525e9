// The card training panel in its first form: its title, no training slot and no sacrifice stack
// yet, so every owned card remains for the slider. Dispatches "enhancedStarted" and
// "enhancedFinished" once trainings run. Owned by its view.
#pragma once

#include <optional>
#include <vector>

#include "game/cardmanager.h"
#include "ui/controls/ctrl_mode_panel.h"

namespace ui::controls {

class CtrlEnhance : public CtrlModePanel {
public:
    static constexpr const char* title = "Training card";

    static std::shared_ptr<CtrlEnhance> create(const Options& options) {
        return make<CtrlEnhance>(options, title, "enhanceCtrl.enhanceLabelTopic");
    }

    // Every owned card outside the training slot and the sacrifice stack.
    std::vector<game::CardPtr> getAllRemainingCards() const { return game::CardManager::getInstance().getAllUserCards(); }
    // The training slot's card id; none while it is empty.
    Value getEnhanceSlot() const { return Value(); }
    // The highest mana cost on the sacrifice stack, 0 while it is empty.
    double getMaxManaOnSacrificeStack() const { return 0; }
};

}  // namespace ui::controls
