#include "ui/renderer/buttonparts.h"

#include <algorithm>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/textfit.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"

namespace ui::renderer::buttonparts {

namespace {

using qvlib::numberField;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("BUTTONRENDERER"); }

}  // namespace

bool alive(const ObjectPtr& object) { return object && !object->_quorvel_object_removed(); }

ObjectPtr replaceImage(Widget& button, Group& group, const std::string& role, const std::string& path) {
    button.renderer.removePart(role);
    auto image = pellux::common::Assets::getInstance().getImage(path);
    if (!image) {
        logger().error("no image for", role, path);
        return nullptr;
    }
    group.insert(image);
    button.renderer.parts[role] = image;
    return image;
}

std::optional<std::string> pathOf(const WidgetOptions& call, const char* field) {
    if (!call.has(field)) return std::nullopt;
    const auto& path = call.data[field];
    if (path.is_string()) return path.get<std::string>();
    logger().error("image", field, "is not a path:", path);
    return std::nullopt;
}

void keepLabelSettings(Widget& button, const WidgetOptions& options) {
    Value& state = button.renderer.state;
    state["fS"] = options.number("fontSize", defaultFontSize);
    state["font"] = options.data.value("font", "");
    state["mW"] = numberField(options.data, "maxWidth") ? options.data["maxWidth"] : Value();
    state["tC"] = options.data.value("txtColor", Value());
}

double fittedFontSize(const std::string& text, const std::string& font, double size, std::optional<double> limit) {
    if (!limit) return size;
    const auto& metrics = pellux::common::textMetrics();
    while (size > 1 && metrics.measure(text, font, size).width > *limit) size -= 1;
    return std::max(size, 1.0);
}

void makeLabel(Widget& button, const std::string& text, const std::string& font, double size, double shadowAlpha) {
    button.renderer.removePart("txt2");
    button.renderer.removePart("txt");
    auto& assets = pellux::common::Assets::getInstance();
    const auto shadow = assets.getText(&button, text, 0, 0, std::nullopt, std::nullopt, font, size);
    qvlib::display::setTextColor(*shadow, 0, 0, 0);
    shadow->alpha = shadowAlpha;
    button.renderer.parts["txt2"] = shadow;
    button.renderer.parts["txt"] = assets.getText(&button, text, 0, 0, std::nullopt, std::nullopt, font, size);
}

void placeLabel(Widget& button, const WidgetOptions& call, std::pair<double, double> fallback) {
    const auto label = button.renderer.get("txt");
    if (!label) return;
    const auto coordinate = [&](const char* field, const char* offsetField, double absent) {
        const double base = numberField(button.layoutData, field).value_or(absent);
        return base + numberField(call.data, offsetField).value_or(numberField(button.layoutData, offsetField).value_or(0));
    };
    label->x = coordinate("textX", "txtxoffset", fallback.first);
    label->y = coordinate("textY", "txtyoffset", fallback.second);
    if (const auto shadow = button.renderer.get("txt2")) {
        shadow->x = label->x + 1;
        shadow->y = label->y + 1;
    }
}

std::optional<std::string> textIconPath(const Widget& button, const WidgetOptions& call) {
    if (const auto path = pathOf(call, "txtIcn")) return path;
    return button.initOptions ? pathOf(*button.initOptions, "txtIcn") : std::nullopt;
}

void placeTextIcon(const Widget& button, platform::display::DisplayObject& icon) {
    const auto label = button.renderer.get("txt");
    if (!label) return;
    icon.x = label->x - label->width() / 2 - textIconGap;
    icon.y = label->y;
}

void applyLabelColor(Widget& button, const WidgetOptions& call) {
    const auto label = button.renderer.get("txt");
    if (!label) return;
    const Value& color = call.has("txtColor") ? call.data["txtColor"] : button.renderer.state.value("tC", Value());
    if (color.is_object()) pellux::renderer::applyTextColor(*label, color);
}

void bringToFront(const Widget& button, std::initializer_list<const char*> roles) {
    for (const char* role : roles)
        if (const auto part = button.renderer.get(role)) part->toFront();
}

void scaleTo(const ObjectPtr& object, double xScale, double yScale, transition::easing::Easing easing,
             std::vector<std::pair<transition::Property, double>> more) {
    if (!alive(object)) return;
    transition::Params params;
    params.time = pressTime;
    params.easing = easing;
    params.to = {{transition::Property::xScale, xScale}, {transition::Property::yScale, yScale}};
    params.to.insert(params.to.end(), more.begin(), more.end());
    transition::to(object, std::move(params));
}

void startTween(Widget& button, const char* key, const std::string& role, const ObjectPtr& object,
                transition::Params params) {
    Value& running = button.renderer.state[key];
    if (!running.is_object()) running = Value::object();
    if (const auto it = running.find(role); it != running.end() && it->is_number_unsigned())
        transition::cancel(it->get<transition::TweenId>());
    running[role] = transition::to(object, std::move(params));
}

void cancelTweens(Widget& button, const char* key) {
    Value& running = button.renderer.state[key];
    if (running.is_object())
        for (const auto& id : running)
            if (id.is_number_unsigned()) transition::cancel(id.get<transition::TweenId>());
    running = Value::object();
}

}  // namespace ui::renderer::buttonparts
