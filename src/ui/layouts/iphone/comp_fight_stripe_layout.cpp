#include "ui/layouts/iphone/fight_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The two stripes mirror each other: the player's portrait stands at the right edge, the
// opponent's at the left.
Value fightStripeLayout() {
    return {
        {"Player1hud", box(-30, 15, 0, 0, "centerRight")},
        {"Player1Img", box(-30, 15, 0, 0, "centerRight")},
        {"Player1Stripe1", at(0, 30, "center")},
        {"Player1Stripe2", at(0, 0, "center")},
        {"Player1Name", at(-70, -1, "centerRight")},
        {"Player2hud", box(30, 15, 0, 0, "centerLeft")},
        {"Player2Img", box(30, 15, 0, 0, "centerLeft")},
        {"Player2Stripe1", at(0, 30, "center")},
        {"Player2Stripe2", at(0, 0, "center")},
        {"Player2Name", at(70, 30, "centerLeft")},
    };
}

}  // namespace ui::layouts::iphone
