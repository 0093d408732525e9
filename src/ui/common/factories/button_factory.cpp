#include "ui/common/factories/button_factory.h"

#include <string>

#include "qvlib/valuefields.h"

namespace ui::common::factories::button_factory {

namespace {

constexpr const char* defaultButton = "ui.widgets.defaultbutton";
constexpr const char* pressSound = "ui_button_circular";
constexpr const char* bigFill = "assets/gfx/hud/commons/hud_bigbutton03_fill.png";

Value preset(const std::string& frame, const std::string& fill, const Value& lock) {
    Value made = {{"borderImg", frame}, {"fillImg", fill}, {"beganSound", pressSound}};
    if (!lock.is_null()) made["lockImg"] = lock;
    return made;
}

// The default button from the options, then scaled and turned as the options say.
factory::Built buildButton(const Value& preset, const Value& entry, const platform::display::GroupPtr& parent) {
    const factory::Built made = buildComponent(defaultButton, preset, entry, parent);
    // No preset holds a scale or a rotation, so the entry's are the options'.
    scaleByOptions(made, entry);
    if (const auto view = made.getView()) {
        if (const auto rotation = qvlib::numberField(entry, "rotation")) view->rotation = *rotation;
    }
    return made;
}

ElementFactory buttonOf(Value preset) {
    return [preset = std::move(preset)](const Value& entry, const platform::display::GroupPtr& parent) {
        return buildButton(preset, entry, parent);
    };
}

// The displayed size of the view: its own size with its scale.
std::pair<double, double> displayedSize(const platform::display::Group& view) {
    return {view.width() * view.xScale, view.height() * view.yScale};
}

// "image_button": the fill alone, without press animation, fitted to the entry's `width` and
// `height` unless both are 0 (an entry without them ends at scale 1).
factory::Built imageButton(const Value& entry, const platform::display::GroupPtr& parent) {
    Value fill = qvlib::member(entry, "fillImg");
    if (fill.is_null()) fill = qvlib::member(entry, "img");
    if (fill.is_null()) fill = bigFill;
    const factory::Built made = buildButton(
        {{"fillImg", fill}, {"beganSound", pressSound}, {"transitionDisabled", true}}, entry, parent);
    const auto view = made.getView();
    const auto width = qvlib::numberField(entry, "width");
    const auto height = qvlib::numberField(entry, "height");
    if (!view || (width.value_or(-1) == 0 && height.value_or(-1) == 0)) return made;
    const auto [w, h] = displayedSize(*view);
    if (w > 0) view->xScale = width.value_or(w) / w;
    if (h > 0) view->yScale = height.value_or(h) / h;
    return made;
}

}  // namespace

void decorate(ElementRegistry& registry) {
    registry["image_button"] = &imageButton;
    registry["icon_button"] = buttonOf(preset("assets/gfx/hud/menubar/menubar_button_frame.png",
                                              "assets/gfx/hud/menubar/menubar_button_fill_active.png",
                                              "assets/gfx/hud/menubar/menubar_button_fill_inactive.png"));
    registry["default_button"] =
        buttonOf(preset("assets/gfx/hud/commons/hud_bigbutton03_frame.png", bigFill, Value()));
    registry["small_icon_button"] = buttonOf(preset("assets/gfx/hud/topbar/backbutton_frame.png",
                                                    "assets/gfx/hud/topbar/backbutton_fill.png",
                                                    "assets/gfx/hud/topbar/backbutton_fill_inactive.png"));
    registry["quad_button"] = buttonOf(preset("assets/gfx/hud/commons/button_default_frame.png",
                                              "assets/gfx/hud/commons/button_default_fill.png", Value()));
}

}  // namespace ui::common::factories::button_factory
