/*
 * Builds the level-up group from a table of stats, so that a new stat needs only a new table line.
 * The tap hint is placed from the screen size instead.
 */
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

namespace {

// The strings become keys of the group, so a name used twice would overwrite the earlier entry.
struct StatRow {
    const char* row;
    double y;
    const char* icon;
    const char* from;
    double fromX;
    const char* arrow;
    const char* toArrow;
    const char* to;
};

}  // namespace

// Four stat rows across the whole screen, and the tap hint near the bottom-right corner.
Value levelUpCardLayout() {
    // Rows stand 70 apart and are 50 high, which leaves gaps of 20: the first ends at y -65, the
    // second begins at -45.
    static const StatRow rows[] = {
        {"levelGrp", -90, "levelIcon", "fromLevel", -50, "levelArrow", "toLevelArrow", "toLevel"},
        {"attackGrp", -20, "attackIcon", "fromAttack", -50, "attackArrow", "toAttackArrow", "toAttack"},
        {"hpGrp", 50, "hpIcon", "fromHp", -50, "hpArrow", "toHpArrow", "toHp"},
        {"skillGrp", 120, "skillIcon", "fromSkill", -40, "skillArrow", "toSkillArrow", "toSkill"},
    };
    const auto& manager = pellux::layouts::LayoutManager::getInstance();
    const double width = manager.screenWidth();
    const double height = manager.screenHeight();
    // Half the screen size leads from the centre to the corner: at 480 x 320 `tapLabel` lands at
    // (155, 83).
    Value group = {
        {"levelUp", at(0, -160, "center")},
        {"tapLabel", at(width * 0.5 - 85, height * 0.5 - 77, "center")},
        {"fingerBg", at(width * 0.5 - 67, height * 0.5 - 77, "center")},
        {"fingerFg", at(width * 0.5 - 55, height * 0.5 - 67, "center")},
    };
    for (const StatRow& row : rows) {
        group[row.row] = box(0, row.y, width, 50, "center");
        // Only the row's own entry carries `row.y`; the other five have y 0 and get their height
        // from a parent placed at the row.
        group[row.icon] = at(0, 0, "center");
        group[row.from] = at(row.fromX, 0, "center");
        group[row.arrow] = imageScaled(at(-30, 0, "center"), 5);
        group[row.toArrow] = imageScaled(at(20, 0, "center"), 1.5);
        group[row.to] = at(50, 0, "center");
    }
    return group;
}

}  // namespace ui::layouts::iphone
