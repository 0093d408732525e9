#include <string>

#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

namespace {

constexpr double arrowScale = 0.5;

struct Arrow {
    const char* name;
    double x, y;
    double rotation;  // 0: the front arrow, drawn pointing the right way
};

Value glow(double x, double y, double xScale, double yScale) {
    Value entry = at(x, y, "center");
    entry["imgxscale"] = xScale;
    entry["imgyscale"] = yScale;
    return entry;
}

// The stats entries of one mode, `dy` points lower than the normal strip; the enemy deck mode has
// no deck icon and no experience icon, and only the normal mode has the experience bar.
void addStats(Value& group, const std::string& suffix, double dy, bool withDeckIcon, bool withXpBar) {
    group["attackIcon" + suffix] = at(-18, 22 + dy, "center");
    group["attackText" + suffix] = at(-10, 22 + dy, "center");
    group["healthIcon" + suffix] = at(-18, 29 + dy, "center");
    group["healthText" + suffix] = at(-10, 29 + dy, "center");
    group["manaIcon" + suffix] = at(10, 22 + dy, "center");
    group["manaText" + suffix] = at(18, 22 + dy, "center");
    group["skillIcon" + suffix] = at(10, 29 + dy, "center");
    group["skillText" + suffix] = at(18, 29 + dy, "center");
    group["rarityLine" + suffix] = box(0, 17 + dy, 49, 2, "center");
    group["statsArea" + suffix] = box(0, 25 + dy, 49, 16, "center");
    if (withDeckIcon) {
        group["inDeckIcon" + suffix] = box(-2, 10 + dy, 23, 17, "centerRight");
        group["xpIcon" + suffix] = at(-20, 14 + dy, "center");
    }
    if (withXpBar) group["xpBar" + suffix] = box(0, 14 + dy, 40, 3, "center");
}

}  // namespace

// The second-generation small card: its ability arrows, glows and stats strip in the normal, deck
// and enemy deck modes.
Value cardV2Layout() {
    static const Arrow arrows[] = {
        {"fightFront", 0, -36, 0},          {"fightFrontRight", 22, -34, 45}, {"fightFrontLeft", -22, -34, -45},
        {"healLeft", -28, 0, -90},          {"healRight", 28, 0, 90},         {"magicLeft", -28, 12, -90},
        {"magicRight", 28, 12, 90},         {"fightFrontEnemy", 0, 36, 180},   {"fightFrontRightEnemy", -22, 34, 225},
        {"fightFrontLeftEnemy", 22, 34, 135}, {"healLeftEnemy", 28, 0, 90},  {"healRightEnemy", -28, 0, -90},
        {"magicLeftEnemy", 28, -12, 90},    {"magicRightEnemy", -28, -12, -90},
    };
    Value group = {
        {"cardImage", box(0, 0, 49, 64, "center")},
        {"infoOverlay", box(0, 0, 95, 140, "center")},
        {"glowTop", glow(0, -34, 1, 1)},
        {"glowBottom", glow(0, 34, 1, -1)},
        {"glowLeft", glow(-26, 0, 1, 1)},
        {"glowRight", glow(26, 0, -1, 1)},
        {"xpIconEnemy", at(-20, -14, "center")},
        {"LevelTextEnemy", at(-12, -14, "center")},
    };
    for (const Arrow& arrow : arrows) {
        Value entry = imageScaled(at(arrow.x, arrow.y, "center"), arrowScale);
        group[arrow.name] = arrow.rotation == 0 ? std::move(entry) : rotated(std::move(entry), arrow.rotation);
    }
    addStats(group, "", 0, true, true);
    addStats(group, "DeckMode", -6, true, false);
    addStats(group, "DeckModeEnemy", -50, false, false);
    return group;
}

}  // namespace ui::layouts::iphone
