#include <string>

#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

// The arena: three tabbed pages in one list area, and the piece-hunt page's eight slots in two
// rows of four, each with its attack or buy button 70 below and its add button on the slot.
Value pvpLandingSceneLayout() {
    static const double slotXs[] = {-115, -37.5, 37.5, 115};
    const double list = realScreen().height - 200;
    Value group = {
        {"mainContainer", fullScreen()},
        {"listContainer", listBox(0, list, 12)},
        {"strengthEnemiesButton", tabButton(-104, 70)},
        {"piecesButton", tabButton(0, 70)},
        {"historyEnemiesButton", tabButton(104, 70)},
        {"historyEnemiesBadge", box(42, -7, 0, 0, "center")},
        {"topbg", headerBg()},
        {"topbgorna", headerOrnament()},
        {"enemyListHelpLabel", box(0, 130, 0, 0, "topCenter")},
        // "CenterLeft" is no anchor: the badge counts from the add button's top-left corner.
        {"premiumBatch", box(6, -2, 0, 0, "CenterLeft")},
        {"topSpecialOfferLabel", box(0, -10, 0, 0, "center")},
        {"bottomSpecialOfferLabel", box(0, 5, 0, 0, "center")},
        {"enemyEntryArena", box(0, -list / 2, 310, 110, "center")},
        {"enemyEntry", box(0, -list / 2, 310, 140, "center")},
        {"helperLabelAllEnemies", box(0, 80, 240, 160, "center")},
        {"changeName", box(0, -120, 0, 0, "center")},
        {"cardPieces", box(0, 170, 0, 0, "topCenter")},
        {"enemyPiecesEntry", box(0, -list / 2, 310, 140, "center")},
        {"helperLabel", box(0, 80, 240, 160, "center")},
        {"helperLabelLastBattles", box(0, 80, 240, 160, "center")},
        {"loadingSpinnerPieces", box(0, 0, 0, 0, "center")},
        {"bottombg", footerBg(92)},
        {"bottombgorna", footerOrnament(100)},
        {"piecesOrnament", box(0, -5, 0, 0, "center")},
    };
    for (int slot = 0; slot < 8; ++slot) {
        const double x = slotXs[slot % 4];
        const double y = slot < 4 ? -80 : 70;
        const std::string number = std::to_string(slot + 1);
        group["cardPos" + number] = box(x, y, 0, 0, "center");
        group["buttonPos" + number] = box(x, y + 70, 0, 0, "center");
        group["addButtonPos" + number] = box(x, y, 0, 0, "center");
    }
    return group;
}

}  // namespace ui::layouts::iphone
