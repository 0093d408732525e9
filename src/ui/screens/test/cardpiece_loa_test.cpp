/*
 * Builds a fixed layout tree as plain data and makes no widgets itself. `definition` composes it
 * from nested maps, in which an entry's key is its name and `children` holds the entries placed
 * inside it. `registerDefinition` hands that function to the definition registry under
 * `moduleName`, and the two small helpers supply the layout and colour maps.
 */
#include "ui/screens/test/cardpiece_loa_test.h"

#include "ui/common/view_factory.h"

namespace ui::screens::test::cardpiece_loa_test {

namespace {

// Width and height are written even when they are 0, which is what the images and buttons here
// pass for both.
Value box(double x, double y, double width, double height, const char* alignment) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", alignment}};
}

// Channels run from 0 to 255, alpha included: `colour(0, 0, 0, 200)` makes the panel black but not
// quite opaque.
Value colour(int r, int g, int b, int a) { return {{"r", r}, {"g", g}, {"b", b}, {"a", a}}; }

}  // namespace

Value definition() {
    // `box` takes no scale, so the two layouts that need one are made first and get it as an extra
    // key.
    Value replayLayout = box(-60, -30, 0, 0, "bottomRight");
    replayLayout["scale"] = 0.85;
    Value guyLayout = box(10, 10, 0, 0, "topLeft");
    guyLayout["scale"] = 0.7;
    // Becomes the one child of `topNineSlice` in the tree below.
    const Value headerFrame = {
        {"type", "default_image"},
        {"img", "assets/gfx/hud/commons/header_framer_small.png"},
        {"layout", box(0, 0, 0, 0, "center")},
        {"zOrder", 10},
        {"children",
         {{"vicotryLabel",
           {{"type", "default_label"},
            {"txt", "Victory: 3"},
            {"txtColor", colour(255, 198, 0, 255)},
            {"fontSize", 12},
            {"layout", box(-60, 0, 110, 20, "center")}}},
          {"coinIcon",
           {{"type", "default_image"},
            {"img", "assets/gfx/hud/icons/hud_coinsicon01.png"},
            {"layout", box(0, 0, 0, 0, "center")},
            {"children",
             {{"coinLabel",
               {{"type", "default_label"},
                {"txt", "+24000"},
                {"style", "defaultCenterBold"},
                {"layout", box(0, 20, 80, 20, "center")}}}}}}},
          {"defeatLabel",
           {{"type", "default_label"},
            {"txt", "Defeat: 3"},
            {"txtColor", colour(255, 0, 0, 255)},
            {"fontSize", 12},
            {"layout", box(60, 0, 110, 20, "center")}}}}}};
    // The panel has zOrder 1, the continue button 2 and the replay button 3; keep the buttons'
    // numbers above the panel's.
    return {
        {"replayBtn", {{"type", "default_button"}, {"txt", "Replay"}, {"layout", replayLayout}, {"zOrder", 3}}},
        {"border",
         {{"type", "promo_slice"},
          {"layout", box(0, 0, 315, 420, "center")},
          {"color", colour(0, 0, 0, 200)},
          {"backgroundOffset", 80},
          {"zOrder", 1},
          {"children",
           {{"tutorialGuy",
             {{"type", "default_image"},
              {"img", "remoteAsset://127.0.0.1/assets/loa/6f1d2c9e8b7a4f3e0d5c1b2a39485766.png?w=360&h=766"},
              {"layout", guyLayout},
              {"zOrder", 13}}},
            {"topNineSlice",
             {{"type", "default_slice"},
              {"layout", box(0, -160, 260, 60, "center")},
              {"zOrder", 11},
              {"children", {{"smallHeaderFrame", headerFrame}}}}}}}}},
        {"continueBtn",
         {{"type", "default_button"}, {"txt", "Continue"}, {"layout", box(0, -30, 0, 0, "bottomCenter")}, {"zOrder", 2}}},
    };
}

// Passes the function itself, not a finished tree.
void registerDefinition() { common::DefinitionRegistry::getInstance().add(moduleName, &definition); }

}  // namespace ui::screens::test::cardpiece_loa_test
