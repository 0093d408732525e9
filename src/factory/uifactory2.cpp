/*
 * Turns a caller's options into finished widgets by laying their data over a default record and
 * passing the merged copy to a builder. The buttons and the nine-slice box are built by path
 * through the component registry, so they come back empty while those paths are unregistered.
 * Labels, images and sliced boxes are made directly by the UI library, and a border takes the
 * route through the image function to share its fitting. The caller's own options stay unchanged
 * throughout.
 */
#include "factory/uifactory2.h"

#include <map>

#include "factory/preset.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "qvlib/valuefields.h"
#include "util/gfxutil.h"

namespace factory::uifactory2 {

namespace {

using pellux::widgets::OptionsPtr;

constexpr const char* commons = "assets/gfx/hud/commons/";

std::string commonsImage(const char* name) { return std::string(commons) + name; }

// A name the palette lacks gives null, and that null then stands as the default colour.
Value paletteColour(const char* name) { return pellux::common::Styles::getInstance().colors().value(name, Value()); }

// The caller's options with their data laid over `defaults`.
OptionsPtr preset(const Value& defaults, const WidgetOptions& options) {
    // Copying the whole options carries the parent, callback and renderer over; only the data is
    // replaced. A label whose caller gives just fontSize 14 gets 14 and keeps lineSpacing 0. A
    // null given explicitly also overwrites its default.
    auto made = std::make_shared<WidgetOptions>(options);
    made->data = withPreset(defaults, options.data);
    return made;
}

// Only a boolean true counts; a number 1 or a string leaves the view as it is.
void dragWhenAsked(const WidgetOptions& options, const platform::display::GroupPtr& view) {
    const Value& drag = qvlib::member(options.data, "debugDrag");
    if (drag.is_boolean() && drag.get<bool>()) util::gfxutil::makeWidgetDraggable(view);
}

Built button(const Value& defaults, const WidgetOptions& options) {
    // The merged options live only until this statement ends, so a component that needs them later
    // has to keep its own copy.
    const Built made = ComponentRegistry::getInstance().build(defaultButtonPath, *preset(defaults, options));
    dragWhenAsked(options, made.getView());
    return made;
}

// Sets no lockImg, unlike the other two button presets, so that field reaches the button only when
// the caller gives it.
Value smallButton() {
    return {{"layout", "default.center"},
            {"borderImg", commonsImage("hud_smallbutton_frame.png")},
            {"fillImg", commonsImage("hud_smallbutton_fill.png")}};
}

Value defaultButton() {
    return {{"layout", "default.center"},
            {"borderImg", commonsImage("button_default_frame.png")},
            {"fillImg", commonsImage("button_default_fill.png")},
            {"lockImg", commonsImage("button_default_fill_inactive.png")}};
}

// The number is joined into the file names as text, so its leading zero matters: "03" leads to
// hud_bigbutton03_frame.png.
Value ovalButton(const std::string& number) {
    return {{"layout", "default.center"},
            {"borderImg", commonsImage("hud_bigbutton") + number + "_frame.png"},
            {"fillImg", commonsImage("hud_bigbutton") + number + "_fill.png"},
            {"lockImg", commonsImage("hud_bigbutton") + number + "_fill_inactive.png"},
            {"pressedScale", 0.95}};
}

// The layout resolved on the screen, or null.
Value resolvedOnScreen(const Value& layout) {
    // A missing layout never reaches the layout manager; the null tells the caller to keep its own
    // size.
    if (layout.is_null()) return Value();
    return pellux::layouts::LayoutManager::getInstance().getDataFor(layout);
}

// Scales the widget so that its picture's size becomes the size given where that is above 0.
void fitTo(const WidgetPtr& widget, double width, double height) {
    // Each axis is scaled by itself, so proportions can change: a picture of 200 × 100 fitted to
    // 100 × 100 gets xScale 0.5 and yScale 1. The checks on the widget's own size keep a widget
    // without a picture from causing a division by zero.
    const double ownWidth = widget->width();
    const double ownHeight = widget->height();
    if (width > 0 && ownWidth > 0) widget->xScale = width / ownWidth;
    if (height > 0 && ownHeight > 0) widget->yScale = height / ownHeight;
}

}  // namespace

Built createSmallBtn(const WidgetOptions& options) { return button(smallButton(), options); }

Built createCloseButton(const WidgetOptions& options) {
    Value defaults = smallButton();
    // Set in the defaults, not in the merged data, so an activeIcn from the caller still wins.
    defaults["activeIcn"] = "assets/gfx/hud/icons/close_icon.png";
    return button(defaults, options);
}

Built createDefaultButton(const WidgetOptions& options) { return button(defaultButton(), options); }

// Uses the same preset as createDefaultButton and adds no icon, so the icon has to come with the
// caller's options.
Built createDefaultIcnButton(const WidgetOptions& options) { return button(defaultButton(), options); }

Built createOvalButton(const WidgetOptions& options) { return button(ovalButton("03"), options); }

Built createLongOvalButton(const WidgetOptions& options) { return button(ovalButton("04"), options); }

WidgetPtr createLabel(const WidgetOptions& options) {
    const Value defaults = {{"layout", "default.center"}, {"txt", ""},
                            {"fontSize", 10},          {"txtAlignHorizontal", "center"},
                            {"txtAlignVertical", "center"}, {"txtColor", paletteColour("white")},
                            {"fitText", false},        {"lineSpacing", 0},
                            {"debugRect", false}};
    const auto made = preset(defaults, options);
    // The renderer is a field of the options and not of their data, so the merge does not cover it
    // and its default is filled in here.
    if (!made->renderer) made->renderer = &pellux::renderer::textfieldlabelrenderer2;
    const auto label = pellux::widgets::createLabel(made);
    dragWhenAsked(options, label);
    return label;
}

// After building the container: unless `autoScale` is false, a layout the caller gave is resolved
// on the screen and the image scaled to its size where that is above 0. A container without a
// picture yet keeps scale 1.
WidgetPtr createImage(const WidgetOptions& options) {
    const auto image = pellux::widgets::createContainer(preset({{"layout", "default.center"}}, options));
    if (!image) return nullptr;
    const Value& autoScale = qvlib::member(options.data, "autoScale");
    // Only an explicit boolean false turns the fitting off; a missing value, a 0 or a string
    // leaves it on.
    const bool fits = !(autoScale.is_boolean() && !autoScale.get<bool>());
    if (const Value resolved = resolvedOnScreen(qvlib::member(options.data, "layout")); fits && resolved.is_object()) {
        fitTo(image, qvlib::numberField(resolved, "width").value_or(0), qvlib::numberField(resolved, "height").value_or(0));
    }
    dragWhenAsked(options, image);
    return image;
}

WidgetPtr createBorder(const WidgetOptions& options) {
    const Value defaults = {{"layout", "default.center"},
                            {"color", {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 0}}},
                            {"borderColor", paletteColour("green")},
                            {"borderWidth", 2}};
    auto made = preset(defaults, options);
    if (!made->renderer) made->renderer = &pellux::renderer::rectrenderer;
    // The merged data now holds the default layout when the caller gave none, so createImage
    // treats it as a given layout and resolves it for the fitting. createImage also handles
    // debugDrag, which is why it is not applied here.
    return createImage(*made);
}

std::shared_ptr<pellux::components::SlicedBox> createSlicedBorder(const WidgetOptions& options) {
    double width = 290;
    double height = 260;
    // Width and height are replaced separately: a layout 400 wide without a height gives 400 ×
    // 260. The result is only a default, so a width or height given directly in the caller's data
    // wins over the layout's.
    if (const Value resolved = resolvedOnScreen(qvlib::member(options.data, "layout")); resolved.is_object()) {
        if (const double w = qvlib::numberField(resolved, "width").value_or(0); w > 0) width = w;
        if (const double h = qvlib::numberField(resolved, "height").value_or(0); h > 0) height = h;
    }
    // The pieces are numbered clockwise from the top left corner, odd numbers for corners and even
    // ones for edges. createSlicedBorderv2 numbers its pieces differently.
    const std::string promo = "assets/gfx/hud/popupframe/promo/";
    const Value defaults = {
        {"width", width},
        {"height", height},
        {"border",
         {{"horiTop", promo + "prom_2.png"}, {"vertiRight", promo + "prom_4.png"},
          {"horiBottom", promo + "prom_6.png"}, {"vertiLeft", promo + "prom_8.png"}}},
        {"corner",
         {{"topLeft", promo + "prom_1.png"}, {"topRight", promo + "prom_3.png"},
          {"bottomRight", promo + "prom_5.png"}, {"bottomLeft", promo + "prom_7.png"}}}};
    auto made = preset(defaults, options);
    Value& data = made->data;
    // With both a background and an offset the fill is an image of its own above the frame.
    Value background;
    double offset = 0;
    // Without a numeric borderOffset the background stays in the data and goes to the box itself.
    // With both, they are taken out before the box is created, so that the background is handed
    // only to the separate fill.
    if (qvlib::member(data, "background").is_string() && qvlib::numberField(data, "borderOffset")) {
        background = data["background"];
        offset = data["borderOffset"].get<double>();
        data.erase("background");
        data.erase("borderOffset");
    }
    const auto box = pellux::components::create(*made);
    if (!box) return nullptr;
    if (!background.is_null()) {
        WidgetOptions fill;
        fill.parent = box;
        // Reads the merged data because the caller may have overridden the size. A width of 290
        // with an offset of 20 gives a fill 270 wide, which leaves 10 on each side once centred.
        const double innerWidth = qvlib::numberField(data, "width").value_or(width) - offset;
        const double innerHeight = qvlib::numberField(data, "height").value_or(height) - offset;
        fill.data = {{"img", background},
                     {"layout",
                      {{"x", 0}, {"y", 0}, {"width", innerWidth}, {"height", innerHeight}, {"alignment", "center"}}}};
        if (const auto inner = createImage(fill)) {
            // Puts the fill at the box's origin, whatever position its layout led to.
            inner->x = 0;
            inner->y = 0;
        }
    }
    dragWhenAsked(options, box);
    return box;
}

Built createSlicedBorderv2(const WidgetOptions& options) {
    const std::string frame = "assets/gfx/hud/popupframe/largeframe_alpha/hud_nineframe0";
    // Numbered row by row from the top left, with no number for the centre: 1 to 3 on top, 4 and 5
    // at the sides, 6 to 8 at the bottom.
    const auto piece = [&frame](int number) { return frame + std::to_string(number) + "_alpha.png"; };
    Value data = {{"border",
                   {{"topCenter", piece(2)}, {"bottomCenter", piece(7)},
                    {"centerLeft", piece(4)}, {"centerRight", piece(5)}}},
                  {"corner",
                   {{"topLeft", piece(1)}, {"topRight", piece(3)},
                    {"bottomLeft", piece(6)}, {"bottomRight", piece(8)}}}};
    // Only these two fields, and the parent below, are passed on; a width, a border or a callback
    // from the caller does not reach the box. A null counts as not given.
    for (const char* key : {"layout", "background"}) {
        if (const Value& given = qvlib::member(options.data, key); !given.is_null()) data[key] = given;
    }
    WidgetOptions made;
    made.parent = options.parent;
    made.data = std::move(data);
    const Built box = ComponentRegistry::getInstance().build(ninesliceBoxPath, made);
    dragWhenAsked(options, box.getView());
    return box;
}

// The name must match exactly. Only buttons are in the map, so createSlicedBorderv2 gives nothing
// although its signature would fit.
std::optional<ButtonFunction> buttonFunction(const std::string& name) {
    static const std::map<std::string, ButtonFunction> functions = {
        {"createSmallBtn", &createSmallBtn},         {"createCloseButton", &createCloseButton},
        {"createDefaultButton", &createDefaultButton}, {"createDefaultIcnButton", &createDefaultIcnButton},
        {"createOvalButton", &createOvalButton},     {"createLongOvalButton", &createLongOvalButton}};
    const auto it = functions.find(name);
    if (it == functions.end()) return std::nullopt;
    return it->second;
}

}  // namespace factory::uifactory2
