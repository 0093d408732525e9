/*
 * Assembles the nested value that describes the top bar: small helpers return the entry for a
 * panel button, figure, label or bar, and buildStatusBar nests these under their keys. The two
 * panel buttons carry their contents as `children`, while the level and potion labels stand beside
 * them at the top level. Colours, the bold font, the translated level text and the skin are read
 * while the value is being built, so they must be ready before the first call of statusbarDef.
 */
#include "ui/components/hud/statusbar_def.h"

#include "kestrune.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "qvlib/loca/localizationmanager.h"
#include "ui/layouts/layout_box.h"

namespace ui::components::hud {

namespace {

using ui::layouts::centred;

// A name the palette lacks gives a null value, which then stands as the entry's `txtColor` or
// `barColor`.
Value color(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }

std::string boldFont() { return pellux::common::Fonts::getInstance().getBoldFont(); }

// A panel button of the top bar: frame, fills and glow from `prefix` ("moneybar", "resourcebar").
Value panelButton(const std::string& prefix, double x, int z, double pressedScale, const char* id, Value children) {
    // The prefix begins the file names as well as the folder's last part: "moneybar" leads to
    // "assets/gfx/hud/topbar/moneybar_frame.png".
    const std::string folder = "assets/gfx/hud/topbar/" + prefix;
    return {{"type", "default_button"},
            {"layout", centred(x, 2, 0, 0)},
            {"zOrder", z},
            {"borderImg", folder + "_frame.png"},
            {"fillImg", folder + "_fill_active.png"},
            {"lockImg", folder + "_fill_inactive.png"},
            {"glowImg", folder + "_glow.png"},
            {"pressedScale", pressedScale},
            {"id", id},
            {"children", std::move(children)}};
}

// The coin and gem figures share x and box size; only y parts them, -8 for coins and 8 for gems.
Value figure(double y, int z) {
    return {{"type", "default_label"},
            {"layout", centred(8, y, 45, 20)},
            {"zOrder", z},
            {"font", boldFont()},
            {"txt", "label"},
            {"noLineBreaks", true},
            {"fitText", true}};
}

Value smallLabel(double x, double y, const char* colorName, const std::string& text) {
    return {{"type", "default_label"},
            {"layout", centred(x, y, 100, 20)},
            {"zOrder", 12},
            {"font", boldFont()},
            {"fontSize", 9},
            {"txtColor", color(colorName)},
            {"txt", text}};
}

struct BarPlace {
    double x, y, width, height;
};

// `text` is stored as a template: stamina and mana pass "#value#/#max#", experience a plain "Level
// 1" without placeholders.
Value bar(const BarPlace& place, int z, const char* colorName, const char* text, const Value& labelLayout) {
    Value entry = {{"type", "progressbar"},
                   {"layout", centred(place.x, place.y, place.width, place.height)},
                   {"zOrder", z},
                   {"barColor", color(colorName)},
                   {"txtStyle", "defaultBold"},
                   {"txtTemplate", text}};
    // For a null layout, as the experience bar passes, the key is left out rather than written as
    // null.
    if (!labelLayout.is_null()) entry["labelLayout"] = labelLayout;
    return entry;
}

Value potionLabelLayout(double x) {
    return {{"x", x}, {"y", -5}, {"width", 38}, {"height", 15}, {"alignment", "centerLeft"}};
}

Value buildStatusBar() {
    // Both skins use the same keys and differ only in numbers: the stamina bar is 41 wide with the
    // skin on and 36 without.
    const bool second = kestrune::enabled();
    const BarPlace xp = second ? BarPlace{12.5, -3.5, 108.5, 1.75} : BarPlace{13, -3.5, 106, 1.75};
    const BarPlace stamina = second ? BarPlace{-23.5, 14, 41, 1.75} : BarPlace{-25, 14, 36, 1.75};
    const BarPlace mana = second ? BarPlace{47, 14, 41, 1.75} : BarPlace{43, 14, 38, 1.75};
    const Value stats = {{"xpBar", bar(xp, 3, "xp", "Level 1", Value())},
                         {"staminaBar", bar(stamina, 4, "stamina", "#value#/#max#", potionLabelLayout(2))},
                         {"manaBar", bar(mana, 5, "mana", "#value#/#max#", potionLabelLayout(second ? 2 : 4))}};
    // The zOrder values put the background (5) lowest, then the panels (6 and 7), then the back
    // button and the loose labels (12), which must stay above the resource panel they lie over.
    return {{"shopBtn", panelButton("moneybar", 112, 7, 0.95, "statusbar_wealth",
                                    {{"moneyLbl", figure(-8, 3)}, {"gemsLbl", figure(8, 4)}})},
            {"playerinfoBtn", panelButton("resourcebar", -14, 6, 0.98, "statusbar_stats", stats)},
            {"bg",
             {{"type", "default_image"},
              {"layout", centred(0, 0, 0, 0)},
              {"zOrder", 5},
              {"img", "assets/gfx/hud/topbar/topbar_bg.png"}}},
            {"backBtn",
             {{"type", "small_icon_button"},
              {"layout", centred(-140, 2, 0, 0)},
              {"zOrder", 12},
              {"activeIcn", "assets/gfx/hud/icons/back.png"},
              {"inactiveIcn", "assets/gfx/hud/icons/back_inactive.png"}}},
            {"levelLbl", smallLabel(-75, -6, "white", _T("Lvl"))},
            {"manaPotionLbl", smallLabel(-6, 12, "mana", "0")},
            {"staminaPotionLbl", smallLabel(-76, 12, "stamina", "0")}};
}

}  // namespace

// The reference stays valid until the program ends. A skin, palette or language changed after the
// first call does not alter the definition.
const Value& statusbarDef() {
    static const Value definition = buildStatusBar();
    return definition;
}

}  // namespace ui::components::hud
