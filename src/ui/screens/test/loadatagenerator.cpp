/*
 * Builds three sample layouts as plain data and writes them into promotion, popup and booster
 * values that match fixed ids. The `test...` functions return a fresh tree on each call, put
 * together from shared helpers for positions, the portal animation and timer labels. The
 * `prepare...` functions change the caller's value in place and leave data of another shape or id
 * untouched.
 */
#include "ui/screens/test/loadatagenerator.h"

namespace ui::screens::test::loadatagenerator {

namespace {

// Must stay above the two image addresses: they are built from it during static initialisation,
// which follows the order of definition within a file.
const std::string contentServer = "remoteAsset://127.0.0.1/assets/loa/";
const std::string bigImage = contentServer + "0b9c4e7f2a1d8e6c5b3a49f0e1d2c3b4.png?w=1180&h=880";
const std::string tokenImage = contentServer + "9a8b7c6d5e4f30211f2e3d4c5b6a7988.png?w=204&h=204";

// A width or height of 0 or less is left out of the map, not written as 0: `box(40, 40, 0, 0,
// "bottom")` holds just x, y and the alignment.
Value box(double x, double y, double width, double height, const char* alignment) {
    Value layout = {{"x", x}, {"y", y}, {"alignment", alignment}};
    if (width > 0) layout["width"] = width;
    if (height > 0) layout["height"] = height;
    return layout;
}

Value portal(bool autoStart) {
    Value layout = box(0, 0, 0, 0, "center");
    layout["scale"] = 0.25;
    Value anim = {{"type", "server_anim"}, {"animation", "dt_portal"}, {"layout", layout}, {"zOrder", 3}};
    // The key is present only when true. The banner passes false and so carries no `autoStart`;
    // the popup and the booster pass true.
    if (autoStart) anim["autoStart"] = true;
    return anim;
}

// The text is a fixed placeholder; no time is worked out here.
Value timer(Value layout, const char* style, double fontSize) {
    return {{"type", "default_label"}, {"txt", "00.00.00"}, {"style", style}, {"fontSize", fontSize},
            {"layout", std::move(layout)}, {"zOrder", 6}};
}

Value smallTimer(double rotation) {
    Value layout = box(-17, 45, 48, 20, "topRight");
    // An unrotated label gets no `rotation` key: the banner passes 0, the booster 13.
    if (rotation != 0) layout["rotation"] = rotation;
    Value label = timer(layout, "smallBold", 8);
    label["fitText"] = false;
    return label;
}

}  // namespace

// Unlike the other two, this value wraps its layout with an `id` and an `actions` map. The key
// "img" appears in both `actions` and `layout` and ties the openURL action to the image, so rename
// the two together.
Value testBanner() {
    return {{"id", "testloa"},
            {"actions", {{"img", {{"type", "image"}, {"actions", {{{"action", "openURL"}, {"url", "https://example.com/"}}}}}}}},
            {"layout",
             {{"img",
               {{"type", "default_image"},
                {"img", bigImage},
                {"layout", box(0, 0, 0, 0, "center")},
                {"zOrder", 1},
                {"children", {{"portalAnim", portal(false)}, {"timeoutLbl", smallTimer(0)}}}}}}}};
}

Value testPopup() {
    // Holds what both popup buttons share; a caller adds the rest, as `ok` does with its text.
    const auto button = [](const char* type, Value layout, const char* frame, const char* fill, const char* icon) {
        return Value{{"type", type}, {"layout", std::move(layout)}, {"borderImg", frame}, {"fillImg", fill},
                     {"activeIcn", icon}, {"zOrder", 2}};
    };
    Value ok = button("default_button", box(0, 0, 0, 0, "center"), "assets/gfx/hud/commons/promo_button_frame.png",
                      "assets/gfx/hud/commons/promo_button_fill.png", "assets/gfx/hud/icons/hud_gemicon01.png");
    // A number, not a string, so whatever reads `txt` here has to accept both kinds.
    ok["txt"] = 100;
    return {{"backgroundClickCatcher", {{"type", "ui.components.comp_clickcatcher"}, {"zOrder", 0}}},
            {"popupImg",
             {{"type", "default_image"},
              {"img", bigImage},
              {"layout", box(0, 0, 0, 0, "center")},
              {"ret", true},
              {"zOrder", 1},
              {"children",
               {{"portalAnim", portal(true)},
                {"okButton", ok},
                {"cancelButton", button("icon_button", box(40, 40, 0, 0, "bottom"),
                                        "assets/gfx/hud/commons/hud_smallbutton_frame.png",
                                        "assets/gfx/hud/commons/hud_smallbutton_fill.png",
                                        "assets/gfx/hud/icons/close_icon.png")}}}}}};
}

// Two of the timers share the bottom centre and are told apart by height, at y -21 and -81; the
// third is the small one, rotated by 13.
Value testBooster() {
    return {{"boosterImg",
             {{"type", "default_image"},
              {"img", bigImage},
              {"layout", box(0, 0, 0, 0, "center")},
              {"zOrder", 1},
              {"children",
               {{"discountTimerLbl", smallTimer(13)},
                {"preTimerLbl", timer(box(0, -21, 100, 30, "bottomCenter"), "largeBold", 12)},
                {"boosterEndsTimerLbl", timer(box(0, -81, 100, 30, "bottomCenter"), "largeBold", 12)},
                {"tokenImg",
                 {{"type", "default_image"}, {"img", tokenImage}, {"layout", box(-60, -71, 17, 17, "bottomRight")}, {"zOrder", 3}}},
                {"portalAnim", portal(true)}}}}}};
}

Value& preparePromoBanner(Value& promotions) {
    if (!promotions.is_array()) return promotions;
    for (Value& promotion : promotions) {
        // A promotion without an `id` compares as null, which never equals the wanted id, so it is
        // passed over. The loop does not stop at the first match, since several promotions may
        // carry the id.
        if (promotion.is_object() && promotion.value("id", Value()) == bannerPromotion) promotion["loa"] = testBanner();
    }
    return promotions;
}

// An existing `loalayout` is overwritten.
void preparePromotionPopup(Value& popup) {
    if (popup.is_object() && popup.value("id", Value()) == popupId) popup["loalayout"] = testPopup();
}

void prepareBoosterData(Value& booster) {
    if (!booster.is_object() || booster.value("cid", Value()) != boosterCid) return;
    // All three times get the same value, so the sale, the pre-sale and the promotion end
    // together.
    booster["boosterTimeout"] = boosterEnd;
    booster["preBoosterTimeout"] = boosterEnd;
    booster["promoEndTime"] = boosterEnd;
    booster["preBoosterPack"] = false;
    booster.erase("img");
    booster["loalayout"] = testBooster();
}

}  // namespace ui::screens::test::loadatagenerator
