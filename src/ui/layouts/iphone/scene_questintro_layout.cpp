/*
 * Builds the layout group of a quest's opening screen: name and text above, rewards along the
 * bottom.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value questintroSceneLayout() {
    // Read once for all entries. At a height of 480 the text box starts at 110 and the image at
    // 175; both move down by half of any extra height, while the reward rows keep their distance
    // from the bottom edge.
    const RealScreen screen = realScreen();
    return {
        {"container", fullScreen()},
        {"ornament", box(0, -190, 0, 0, "center")},
        {"ornament2", box(0, 150, 0, 0, "center")},
        {"questName", box(0, -170, 260, 30, "center")},
        {"startQuestBtnStripe", at(0, -30, "bottomCenter")},
        {"startQuestBtn", box(0, 0, 0, 0, "center")},
        {"questtext", box(0, (screen.height - 260) / 2, 170, 140, "topCenter")},
        {"rewardLabelStripe", at(0, -250, "bottomCenter")},
        {"rewardLabel", at(0, 0, "center")},
        {"questimg", at(0, (screen.height - 130) / 2, "topCenter")},
        {"questRewards", box(0, -80, screen.width, 160, "bottomCenter")},
        {"rewardBg", box(0, 0, 0, 0, "center")},
        {"blur", box(0, 0, screen.width, 160, "center")},
    };
}

}  // namespace ui::layouts::iphone
