/*
 * Anchors most of the boss result to the bottom edge, stacked upwards from the button stripe at
 * -30 to the reward stripe at -290, and derives some sizes from the real screen.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value bossResultSceneLayout() {
    // On a 320 x 480 screen the text container is 0.9 * 320 = 288 wide and `youwon` gets y (480 -
    // 380) / 2 = 50; a height under 380 would make that y negative.
    const RealScreen screen = realScreen();
    return {
        {"container", fullScreen()},
        {"nextQuestBtnStripe", at(0, -30, "bottomCenter")},
        {"nextQuestBtn", box(0, 0, 0, 0, "center")},
        {"textBg", at(0, -120, "bottomCenter")},
        {"bossTextContainer", box(0, -130, 0.9 * screen.width, 100, "bottomCenter")},
        {"earnedLabelStripe", at(0, -250, "bottomCenter")},
        {"earnedLabel", at(0, 0, "center")},
        {"rewardLabelStripe", at(0, -290, "bottomCenter")},
        {"rewardLabel", at(0, 0, "center")},
        {"youwon", box(0, (screen.height - 380) / 2, screen.width, 60, "topCenter")},
        {"questRewards", box(0, -180, screen.width, 60, "bottomCenter")},
    };
}

}  // namespace ui::layouts::iphone
