/*
 * Builds the layout groups that a LayoutManager merges beneath the program's own table. Small
 * helpers return one group as a record of named entries, and defaultLayouts joins them with a few
 * groups written in place. Sizes that depend on the display come from the manager passed in, which
 * is still being constructed at that moment, so its table must not be consulted here.
 * tabManagerLayouts needs no manager and works with a fixed width of 320. Positions stay raw
 * offsets plus an anchor name; LayoutManager turns them into coordinates at lookup.
 */
#include "pellux-ui-lib/layouts/default_layouts.h"

#include <string>

#include "pellux-ui-lib/layouts/layoutmanager.h"

namespace pellux::layouts {

namespace {

// Leaves out width and height altogether. The manager's size steps skip absent fields, so a reader
// can tell "no size given" from a size of 0.
Value entry(double x, double y, const char* alignment) { return {{"x", x}, {"y", y}, {"alignment", alignment}}; }

// Overload for entries with a size. Plain numbers pass through resolveSize unchanged, so these are
// points and not fractions of a parent.
Value entry(double x, double y, double width, double height, const char* alignment) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", alignment}};
}

// Container and background carry a size of 0, while the edge and corner entries carry no size
// fields.
Value slicedbox() {
    Value group = {{"container", entry(0, 0, 0, 0, "center")}, {"background", entry(0, 0, 0, 0, "center")}};
    for (const char* edge : {"top", "bottom", "left", "right"}) {
        // Edge names are not all anchor names: "top" alone would match no anchor, so it is mapped
        // to "topCenter". The loop list and this map must keep the same keys, because indexing a
        // const record cannot add a missing one.
        static const Value anchors = {
            {"top", "topCenter"}, {"bottom", "bottomCenter"}, {"left", "centerLeft"}, {"right", "centerRight"}};
        group[edge] = entry(0, 0, anchors[edge].get<std::string>().c_str());
    }
    // Corner names are anchor names already, so the key serves as the alignment too.
    for (const char* corner : {"topLeft", "topRight", "bottomLeft", "bottomRight"}) group[corner] = entry(0, 0, corner);
    return group;
}

// Dimming layer and panel offset follow the content size in metrics; the other numbers are fixed
// points. Slot x is (4 - slot) * 40, so slot 1 stands at 120, slot 4 at 0 and slot 7 at -120.
Value numpad(const ScreenMetrics& metrics) {
    // The keypad fills the lower part of the screen: a dark layer over the whole screen, the
    // panel (background) along the bottom with the digit slots at its top and the keys below.
    // The panel is tall enough that the first key row, 61 above the key box, clears the slots.
    Value group = {
        {"container", entry(0, -47, 400, 480, "topCenter")},
        {"blackbg", entry(0, 0, metrics.contentWidth, metrics.contentHeight, "center")},
        {"background", entry(0, 110, 300, 330, "center")},
        {"background2", entry(0, 0, 300, 330, "center")},
        {"overlay", entry(0, 0, 400, 640, "topCenter")},
        {"buttoncontainer", entry(0, 50, 400, 190, "center")},
        {"buttonlabel", entry(0, 1, "center")},
        {"numfield", entry(0, 15, 400, 40, "topCenter")},
        {"numslotcontainer", entry(0, 0, 300, 40, "center")},
        {"numslotlabel", entry(0, 0, "center")},
    };
    // Seven slots 40 points apart, slot 1 (the last digit) on the right.
    for (int slot = 1; slot <= 7; ++slot) group["numslot" + std::to_string(slot)] = entry((4 - slot) * 40, 0, 36, 36, "center");
    // Keys 1 to 9 fill three rows from the left: key 6 gives column 5 % 3 = 2 and row 5 / 3 = 1,
    // hence (92, -8). The fourth row, at 98, is filled by name below.
    const double columns[] = {-92, 0, 92};
    const double rows[] = {-61, -8, 45, 98};
    for (int key = 1; key <= 9; ++key)
        group["button" + std::to_string(key)] = entry(columns[(key - 1) % 3], rows[(key - 1) / 3], "topCenter");
    // button10 and specialbutton share the left place of the last row, so showing both at once
    // would stack them.
    group["button10"] = entry(columns[0], rows[3], "topCenter");
    group["button0"] = entry(columns[1], rows[3], "topCenter");
    group["acceptbutton"] = entry(columns[2], rows[3], "topCenter");
    group["specialbutton"] = entry(columns[0], rows[3], "topCenter");
    // Centre anchoring makes x an offset from the parent's centre: a content width of 320 gives
    // -160. The nested widget record travels with the entry, and lookups resolve no sizes inside
    // it.
    Value panel = entry(-metrics.contentWidth / 2, -75, 300, 228, "center");
    panel["widget"] = {{"tileTop", "assets/gfx/card_background_top.png"},
                       {"tileMiddle", "assets/gfx/card_background_middle.png"},
                       {"tileBottom", "assets/gfx/card_background_bottom.png"},
                       {"order", 1}};
    group["backgroundpanel"] = panel;
    return group;
}

// Three columns of 102 take 306 of the 320 points. Since columns is an array, mergeMissing treats
// it as one plain value: a program that defines its own columns replaces the whole list and
// inherits none of these widths.
Value table() {
    return {
        {"container", entry(0, 0, 320, 100, "topLeft")},
        {"columns", Value::array({{{"width", 102}}, {{"width", 102}}, {{"width", 102}}})},
        {"title", entry(0, 0, 320, 20, "topLeft")},
        {"titleItem", entry(0, 0, "topLeft")},
        {"line", entry(0, 0, 320, 20, "topLeft")},
        {"lineItem", entry(0, 0, "topLeft")},
    };
}

// Tab entries hold the place of a line's first tab, and the step to the next one is kept beside
// it.
Value defaultTab() {
    Value group;
    const std::pair<const char*, double> tabs[] = {
        {"main_type2", -40}, {"main_type3", -70}, {"sub_type2", -40}, {"sub_type3", -70}, {"sub_type4", -120}};
    for (const auto& [name, x] : tabs) {
        // The name's prefix picks the line: "main" entries sit at y 100, the others at 140.
        // convertToParent adds iterationIndex times the offset of 80, so sub_type4 with indexes 0
        // to 3 lands at -120, -40, 40 and 120.
        Value tab = entry(x, std::string(name).starts_with("main") ? 100 : 140, "topCenter");
        tab["iterationOffsetX"] = 80;
        group[name] = tab;
    }
    const Value white = {{"r", 255}, {"g", 255}, {"b", 255}, {"a", 255}};
    const Value black = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 255}};
    for (const auto& [name, y] : {std::pair<const char*, double>{"label1", 0}, {"label2", 14}}) {
        Value label = entry(0, y, 0, 0, "center");
        label["txtAlign"] = "center";
        label["txtColor"] = white;
        label["shadowColor"] = black;
        // The nested layout id points back at this very entry, for example "default_tab.label1".
        // It therefore depends on the key "default_tab" used in defaultLayouts; renaming the group
        // means changing this prefix as well.
        label["widget"] = {{"widgetType", "component"},
                           {"componentPath", "pellux-ui-lib.widgets.labelshadower"},
                           {"style", "card_button"},
                           {"fontSize", 10.45},
                           {"layout", std::string("default_tab.") + name}};
        group[name] = label;
    }
    Value image = entry(0, -10, 0, 0, "center");
    image["widget"] = {{"widgetType", "container"}, {"order", 2}};
    group["image"] = image;
    return group;
}

}  // namespace

// Runs inside the LayoutManager constructor, so it may read just what is initialised by then: the
// metrics and the screen width and height. Dividing by the content scale enlarges the drag area
// when the scale is below 1: 320 at scale 0.5 gives 640.
Value defaultLayouts(const LayoutManager& manager) {
    const ScreenMetrics& metrics = manager.metrics();
    return {
        {"dragndrop",
         {{"container", entry(0, 0, manager.screenWidth() / metrics.contentScaleX,
                              manager.screenHeight() / metrics.contentScaleY, "center")}}},
        {"slicedbox", slicedbox()},
        {"labeledicon",
         {{"container", entry(120, 100, 90, 20, "center")},
          {"icon", entry(0, 0, "left")},
          {"label", entry(0, -9, "center")}}},
        {"numpad", numpad(metrics)},
        {"table", table()},
        // The texture-memory label stands at the right, below the frame-rate readout.
        {"hud", {{"mem", entry(110, 64, 90, 20, "topCenter")}}},
        {"performance",
         {{"container", entry(-22, 34, 160, 26, "topCenter")},
          {"framerate", entry(0, 0, "topCenter")},
          {"memory", entry(0, 13, "topCenter")}}},
        {"fonttest",
         {{"parent", entry(0, -160, 220, 960, "center")},
          {"fontName", entry(-160, 0, 200, 20, "topCenter")},
          {"elemParent", entry(-160, 0, 200, 80, "topCenter")},
          {"elemKey", entry(0, 0, "topCenter")},
          {"elemValue", entry(0, 20, 180, 120, "topCenter")}}},
        {"parallaxscroller", {{"container", entry(0, 0, "center")}}},
        {"default_tab", defaultTab()},
        // The scaling label popup's underlay is twice the design screen, so that it covers the
        // screen wherever the popup stands.
        {"scalinglabelpopup",
         {{"container", entry(0, 0, "center")},
          {"underlay", entry(0, 0, 640, 960, "center")},
          {"background", entry(0, 0, "center")}}},
    };
}

// Tab lines across the 320-point screen: lines of 2, 3 and 4 tabs spread evenly, each tab's
// icon above its label.
Value tabManagerLayouts() {
    Value group = {
        {"bg", entry(0, 0, 320, 120, "topCenter")},
        {"mainTabParent", entry(0, 0, 320, 176, "topCenter")},
        {"subTabParent", entry(0, 60, 320, 176, "topCenter")},
        {"mainIcon", entry(0, -8, 30, 30, "center")},
        {"mainLabel", entry(0, 14, 0, 0, "center")},
        {"mainBadge", entry(30, -20, "center")},
        {"subIcon", entry(0, -6, 24, 24, "center")},
        {"subLabel", entry(0, 10, 0, 0, "center")},
        {"subBadge", entry(24, -14, "center")},
    };
    // Each tab is centred in its share of the width. Two tabs have a pitch of 160 and stand at -80
    // and 80; four have a pitch of 80 and stand at -120, -40, 40 and 120. Writing 320.0 keeps the
    // division fractional, which three tabs need.
    for (int count = 2; count <= 4; ++count) {
        const double pitch = 320.0 / count;
        for (int tab = 1; tab <= count; ++tab)
            group["type" + std::to_string(count) + "btn" + std::to_string(tab)] =
                entry(-160 + pitch * (tab - 0.5), 30, "center");
    }
    return group;
}

}  // namespace pellux::layouts
