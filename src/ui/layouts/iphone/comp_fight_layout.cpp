#include <string>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

namespace {

Value scaled(Value entry, double scale) {
    entry["scale"] = scale;
    return entry;
}

}  // namespace

// The player (1) fights at the bottom of the screen, the opponent (2) at the top.
Value fightLayout() {
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    const double width = manager.screenWidth();
    const double height = manager.screenHeight();
    Value group = {
        {"screen", box(0, 0, width, height, "center")},
        {"Player1Hud", box(0, 180, width, 117, "center")},
        {"Player2Hud", box(0, -210, width, 117, "center")},
        {"cardAnimation", box(0, 0, 49, 64, "center")},
        {"Player1HealthBar", box(-10, 140, 0, 0, "center")},
        {"Player2HealthBar", box(10, -140, 0, 0, "center")},
        // The health icon inside each of the two bars.
        {"hpIcon1", box(-130, 0, 0, 0, "center")},
        {"hpIcon2", box(130, 0, 0, 0, "center")},
        {"cardHealthBar", box(0, 0, 49, 64, "center")},
        // A card's health bar inside its slot: below the centre in the player's row, above it in
        // the opponent's.
        {"player1cardHealthBar", box(0, 38, 49, 64, "center")},
        {"player2cardHealthBar", box(0, -38, 49, 64, "center")},
        {"skipBtn", box(-100, 32, 0, 0, "center")},
        {"roundLabel", box(100, 1, 0, 0, "center")},
        // The stripes' pieces as the fight board once placed them; the stripes now take theirs
        // from `fightStripe`.
        {"Player1hud", box(66, 180, 188, 117, "center")},
        {"Player1Img", scaled(box(126, 195, 0, 0, "center"), 0.405)},
        {"Player1Stripe1", at(0, 210, "center")},
        {"Player1Stripe2", at(0, 180, "center")},
        {"Player1Stripe3", at(0, 150, "center")},
        {"Player1Name", at(86, 179, "center")},
        {"Player2hud", box(-66, -210, 188, 117, "center")},
        {"Player2Img", scaled(box(-126, -195, 0, 0, "center"), 0.4)},
        {"Player2Stripe1", at(0, -180, "center")},
        {"Player2Stripe2", at(0, -210, "center")},
        {"Player2Stripe3", at(0, -240, "center")},
        {"Player2Name", at(-86, -180, "center")},
    };
    for (int slot = 1; slot <= 5; ++slot) {
        const double x = 65.0 * (slot - 3);
        group["Player1cardSlot" + std::to_string(slot)] = scaled(box(x, 70, 49, 64, "center"), 1.25);
        group["Player2cardSlot" + std::to_string(slot)] = scaled(box(x, -70, 49, 64, "center"), 1.25);
    }
    return group;
}

}  // namespace ui::layouts::iphone
