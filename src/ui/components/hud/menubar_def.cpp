/*
 * Assembles the menu bar's view as nested Value data from small helpers that each produce or
 * extend one entry. MenuBarComp finds the entries by their keys, nested ones included, so a key
 * has to be unique in the whole tree and agree with the names used there. The tree is built on the
 * first call of menubarDef and then shared read-only; the style colour is read at that moment, and
 * a later change of style does not reach it.
 */
#include "ui/components/hud/menubar_def.h"

#include <string>

#include "pellux-ui-lib/common/styles.h"
#include "ui/layouts/layout_box.h"

namespace ui::components::hud {

namespace {

constexpr const char* folder = "assets/gfx/hud/menubar/";
constexpr const char* badgeImage = "assets/gfx/hud/icons/badge.png";

using ui::layouts::centred;

// A badge is a child of its button, so x and -20 count from the button and not from the bar.
Value badge(double x, int z, const std::string& image = badgeImage) {
    return {{"type", "ui.components.comp_button_badge"}, {"layout", centred(x, -20)}, {"zOrder", z}, {"badgeImg", image}};
}

// An icon button whose glow, active and inactive icons are named after `icon`.
Value iconButton(const std::string& icon, double x, double y, int z) {
    // With icon "map" the files are icon_map_glow.png, icon_map_active.png and icon_map_grey.png
    // in the menu bar's folder.
    const std::string prefix = std::string(folder) + "icon_" + icon;
    return {{"type", "icon_button"},
            {"layout", centred(x, y)},
            {"zOrder", z},
            {"glowImg", prefix + "_glow.png"},
            {"activeIcn", prefix + "_active.png"},
            {"inactiveIcn", prefix + "_grey.png"}};
}

// Takes the entry by value and returns it, so calls can be nested around iconButton and
// withChildren.
Value withId(Value entry, const char* id) {
    entry["id"] = id;
    return entry;
}

Value withChildren(Value entry, Value children) {
    entry["children"] = std::move(children);
    return entry;
}

// Its x must equal that of the real button, -75 for the arena and -128 for the league, because the
// two change places when the feature unlocks.
Value lockedPlaceholder(double x, int z) {
    return {{"type", "icon_button"},
            {"layout", centred(x, -4)},
            {"zOrder", z},
            {"fillImg", std::string(folder) + "menubar_button_locked.png"},
            {"transitionDisabled", true}};
}

Value buildMenuBar() {
    // Null when the style has no such colour.
    const Value gray = pellux::common::Styles::getInstance().colors().value("grayTransparent", Value());
    // Built apart from the others because it adds a fill picture of its own to the icon button's
    // fields.
    Value shop = withId(iconButton("shop", 88, -4, 8), "menubar_boosters");
    shop["fillImg"] = std::string(folder) + "menubar_button_shop.png";
    const Value barButtons = {
        {"deckBtn", withChildren(withId(iconButton("deckedit", 33, -4, 7), "menubar_deck"),
                                 {{"deckBtnBadge", badge(16, 5)},
                                  {"deckBtnFullBadge", badge(16, 6, std::string(folder) + "deck_full.png")}})},
        {"extendBtn",
         {{"type", "small_icon_button"},
          {"layout", centred(136, -4)},
          {"zOrder", 10},
          {"activeIcn", std::string(folder) + "extendmenu_arrow_up.png"},
          {"inactiveIcn", std::string(folder) + "extendmenu_arrow_up_inactive.png"},
          {"beganSound", "ui_button_switch"},
          {"id", "menubar_arrow"},
          {"children", {{"extendBtnBadge", badge(12, 5)}}}}},
        {"itemshopBtn", shop},
        {"mapBtn", withId(iconButton("map", -21, -4, 9), "menubar_map")},
        {"arenaLockedBtn", lockedPlaceholder(-75, 5)},
        {"leagueLockedBtn", lockedPlaceholder(-128, 6)},
        {"arenaBtn", withChildren(withId(iconButton("pvp", -75, -4, 4), "menubar_arena"), {{"arenaBtnBadge", badge(16, 5)}})},
        {"leagueBtn",
         withChildren(withId(iconButton("liga", -128, -4, 3), "menubar_tournament"), {{"leagueBtnBadge", badge(16, 5)}})}};
    // The extension's buttons stand across the middle of its panel.
    const Value panelButtons = {
        {"optionsBtn", iconButton("options", 32, 0, 5)},
        {"profileBtn", withId(iconButton("profile", -32, 0, 4), "menubar_profile")},
        {"homeBtn", iconButton("home", 95, 0, 4)},
        {"albumBtn", withChildren(withId(iconButton("album", -95, 0, 3), "menubar_album"), {{"albumBtnBadge", badge(16, 5)}})}};
    // The catcher has the lowest zOrder, 5, under the bar at 6 and the panel at 7, so it gets the
    // taps that miss both. The layout of slideBg is its closed place, which MenuBarComp::create
    // records before working out the open one.
    return {{"clickCatcher",
             {{"type", "ui.components.comp_clickcatcher"}, {"layout", centred(0, 0, 3000, 3000)}, {"zOrder", 5}, {"color", gray}}},
            {"slideBg",
             {{"type", "default_image"},
              {"layout", centred(-20, 117)},
              {"zOrder", 7},
              {"img", std::string(folder) + "bottombg_extended.png"},
              {"children", panelButtons}}},
            {"bg",
             {{"type", "default_image"},
              {"layout", centred(0, 0, 0, 93)},
              {"zOrder", 6},
              {"img", std::string(folder) + "hud_bottombg01.png"},
              {"children", barButtons}}}};
}

}  // namespace

const Value& menubarDef() {
    static const Value definition = buildMenuBar();
    return definition;
}

}  // namespace ui::components::hud
