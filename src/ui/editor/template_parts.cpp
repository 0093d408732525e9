/*
 * Builds the Value objects that the template definitions combine. Nearly all pieces start from
 * image or label, which set type, layout and zOrder; the more specific helpers then add or
 * overwrite fields. A definition finally passes its root and children to rooted.
 */
#include "ui/editor/template_parts.h"

#include <utility>

#include "qvlib/loca/localizationmanager.h"
#include "ui/layouts/layout_box.h"

namespace ui::editor::template_parts {

// A width or height left at 0 means "no size given", which label later fills in.
Value at(double x, double y, double width, double height) { return layouts::centred(x, y, width, height); }

Value image(const std::string& file, double x, double y, double zOrder) {
    return {{"type", "default_image"}, {"img", "../../loagfx/" + file}, {"layout", at(x, y)}, {"zOrder", zOrder}};
}

Value label(const std::string& text, Value layout, double fontSize, double zOrder) {
    // A text field needs a size: a label given none takes one line across the artwork.
    if (layout["width"] == 0) layout["width"] = 160;
    // Each dimension is filled by itself: a layout of width 250 and height 0 becomes 250 x 20,
    // while 70 x 30 stays as it is.
    if (layout["height"] == 0) layout["height"] = 20;
    return {{"type", "default_label"},
            {"txt", _T("%DEBUG_ONLY " + text)},
            {"layout", std::move(layout)},
            {"fontSize", fontSize},
            {"zOrder", zOrder}};
}

Value animation(const std::string& name, double x, double y, double scale, double zOrder) {
    Value layout = at(x, y);
    layout["scale"] = scale;
    return {{"type", "server_anim"}, {"animation", name}, {"autoStart", true}, {"layout", layout}, {"zOrder", zOrder}};
}

Value header(const std::string& text, double x, double y, double width) {
    Value made = label(text, at(x, y, width, 50), 20, 3);
    made["style"] = "defaultBold";
    made["txtColor"] = {{"r", 243}, {"g", 175}, {"b", 89}, {"a", 255}};
    made["shadowColor"] = {{"r", 40}, {"g", 13}, {"b", 11}, {"a", 255}};
    made["shadowOffset"] = {{"x", 2}, {"y", 2}};
    return made;
}

// Height, font size and zOrder are fixed here; callers choose the text, the place and the width.
Value timer(const std::string& text, double x, double y, double width) { return label(text, at(x, y, width, 20), 16, 4); }

Value tokenImage(double y) {
    Value made = image("token_dh.png", -20, y, 1);
    // The image helper makes a layout without a size, so the token's 70 x 70 is set afterwards.
    made["layout"]["width"] = 70;
    made["layout"]["height"] = 70;
    return made;
}

Value tokenCount(double y) { return label("999", at(30, y), 14, 5); }

Value containsLabel(double y) {
    Value made = label("may contain:", at(-70, y, 80, 12), 8, 5);
    made["txtAlignHorizontal"] = "left";
    return made;
}

Value warningStrip(double y) { return image("booster_ends_overlay.png", 0, y, 1); }

Value warning(double y) { return label("Your last chance for Vovedi Raro cards!", at(0, y), 8, 5); }

// The label is taken by value, so a caller's own copy keeps its colour. Alpha is fixed at 255.
Value withColor(Value label, double r, double g, double b) {
    label["txtColor"] = {{"r", r}, {"g", g}, {"b", b}, {"a", 255}};
    return label;
}

Value rooted(const std::string& name, Value root, Value children) {
    // Any children the root already had are replaced, not merged.
    root["children"] = std::move(children);
    return {{name, std::move(root)}};
}

}  // namespace ui::editor::template_parts
