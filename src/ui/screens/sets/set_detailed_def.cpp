/*
 * Describes the card sets screen as data for the view factory, built from small helpers for
 * pictures, labels and arrows. SetDetailedScreen finds the elements by the keys used here and
 * fills in the set's texts, reward and cards, so the keys and the numbering of the card places
 * must stay in step with it.
 */
#include "ui/screens/sets/set_detailed_def.h"

#include <string>

#include "pellux-ui-lib/common/styles.h"
#include "ui/layouts/layout_box.h"

namespace ui::screens::sets {

namespace {

using ui::layouts::centred;

// The header, the reward panel and the set frame each hang on one of these heights, so changing
// one moves its whole group.
constexpr double headerY = -150;
constexpr double rewardY = -62;
constexpr double frameY = 80;

Value image(const char* img, const Value& layout, int z) {
    return {{"type", "default_image"}, {"img", img}, {"layout", layout}, {"zOrder", z}};
}

// The alignment is written only for left-aligned labels; the others keep the label's default.
Value label(const Value& layout, double fontSize, const char* text, int z, bool left = false) {
    Value entry = {{"type", "default_label"}, {"layout", layout}, {"fontSize", fontSize}, {"txt", text}, {"zOrder", z}};
    if (left) entry["txtAlignHorizontal"] = "left";
    return entry;
}

// One picture serves both arrows: the left one is turned by 270 and the right one by 90.
Value arrow(double x, double rotation) {
    return {{"type", "small_icon_button"},
            {"layout", centred(x, headerY)},
            {"activeIcn", "assets/gfx/hud/menubar/extendmenu_arrow_up.png"},
            {"rotation", rotation},
            {"beganSound", "ui_button_switch"},
            {"zOrder", 3}};
}

// "500 gems" and "set of random cards" are placeholders that showPage overwrites. `rewardImg` has
// no picture here, because it depends on the set and comes from drawReward. Around the reward the
// `zOrder` values 2, 3 and 4 put the frame lowest, then the image, then the lock.
Value build() {
    Value def = {
        {"bg", {{"type", "background_image"}, {"img", "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg"}, {"zOrder", 0}}},
        {"rewardBg", image("assets/gfx/hud/album/albumreward_bg.png", centred(0, rewardY, 300, 112), 1)},
        {"progressbar",
         {{"type", "progressbar"},
          {"layout", centred(0, rewardY - 40, 250, 16)},
          {"barColor", pellux::common::color(0, 249, 0)},
          {"txtStyle", "greenCenterProgressBar"},
          {"zOrder", 2}}},
        {"rewardTitleLbl", label(centred(-70, rewardY - 10, 120, 20), 16, "Reward:", 2, true)},
        {"rewardLbl", label(centred(-70, rewardY + 14, 120, 24), 18, "500 gems", 2, true)},
        {"rewardSlice",
         {{"type", "default_slice"},
          {"layout", centred(60, rewardY + 8, 44, 44)},
          {"zOrder", 2}}},
        {"rewardImg", {{"type", "default_image"}, {"layout", centred(60, rewardY + 8)}, {"zOrder", 3}}},
        {"rewardLockImg", image("assets/gfx/hud/icons/lock_small.png", centred(74, rewardY + 22), 4)},
        {"headerBackground", image("assets/gfx/hud/commons/header_framer_big.png", centred(0, headerY, 310, 56), 1)},
        {"leftArrowBtn", arrow(-126, 270)},
        {"rightArrowBtn", arrow(126, 90)},
        {"headerLbl", label(centred(0, headerY - 7, 200, 28), 23, "set of random cards", 2)},
        {"setIndexLbl", label(centred(0, headerY + 15, 100, 18), 16, "", 2)},
        {"cardsetBg", image("assets/gfx/hud/album/album_set_frame.png", centred(0, frameY, 300, 150), 1)},
    };
    // Two rows of four places, left to right.
    for (int i = 0; i < cardPlaces; ++i) {
        // The columns lie at -105, -35, 35 and 105 and the rows at 46 and 114. For i = 5 this
        // gives x = -35 and y = 114, the place "card6".
        const double x = -105 + 70 * (i % 4);
        const double y = frameY + (i < 4 ? -34 : 34);
        def["card" + std::to_string(i + 1)] = {{"type", setcardType}, {"layout", centred(x, y, 45, 64)}, {"zOrder", 2}};
    }
    return def;
}

}  // namespace

const Value& setDetailedDef() {
    static const Value definition = build();
    return definition;
}

}  // namespace ui::screens::sets
