#include "ui/components/comp_nineslice_info.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace ui::components {

namespace {

using platform::display::ReferencePoint;
using qvlib::numberField;

// Puts the object's `point` at (x, y) of the box.
void placeBy(platform::display::DisplayObject& object, ReferencePoint point, double x, double y) {
    object.setReferencePoint(point);
    object.x = x;
    object.y = y;
}

}  // namespace

std::shared_ptr<CompNinesliceInfo> CompNinesliceInfo::create(const pellux::widgets::WidgetOptions& options) {
    const Value& settings = options.data;
    auto boxOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    boxOptions->data = {{"layout", settings.value("layout", Value("slicedbox.container"))}};
    if (settings.contains("helpId")) boxOptions->data["helpId"] = settings["helpId"];
    boxOptions->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(boxOptions);
    if (!view) return nullptr;
    view->x += numberField(settings, "x").value_or(0);
    view->y += numberField(settings, "y").value_or(0);

    auto box = std::make_shared<CompNinesliceInfo>();
    box->view_ = view;
    box->width_ = numberField(view->layoutData, "width").value_or(0);
    box->height_ = numberField(view->layoutData, "height").value_or(0);
    box->backgroundOffset_ = numberField(settings, "backgroundOffset").value_or(0);
    box->thornOffset_ = numberField(settings, "thornOffset").value_or(0);
    if (settings.contains("background") && settings["background"].is_string()) {
        box->addImage("inside", settings["background"]);
    } else if (const auto it = settings.find("color"); it != settings.end() && it->is_object()) {
        auto inside = platform::display::newRect(view.get(), -0.5, -0.5, 1, 1);
        qvlib::display::setFillColor(*inside, numberField(*it, "r").value_or(0), numberField(*it, "g").value_or(0),
                                     numberField(*it, "b").value_or(0), numberField(*it, "a").value_or(255));
        box->pieces_["inside"] = inside;
    }
    const Value none = Value::object();
    const auto group = [&](const char* field) -> const Value& {
        const auto it = settings.find(field);
        return it != settings.end() && it->is_object() ? *it : none;
    };
    for (const char* corner : corners)
        if (group("corner").contains(corner)) box->addImage(corner, group("corner")[corner]);
    for (const char* kind : {"border", "thorn"})
        for (const char* side : sides)
            if (group(kind).contains(side)) box->addImage(std::string(kind) + "." + side, group(kind)[side]);
    auto handle = view->own(std::move(box));
    handle->update(settings);
    return handle;
}

void CompNinesliceInfo::addImage(const std::string& name, const Value& path) {
    const auto view = getViewObject();
    if (!view) return;
    if (!path.is_string()) {
        qvlib::logging::getLogger("NINESLICE").error("piece", name, "is not an image path:", path);
        return;
    }
    auto image = pellux::common::Assets::getInstance().getImage(path.get<std::string>());
    if (!image) return;
    view->insert(image);
    pieces_[name] = image;
}

platform::display::ObjectPtr CompNinesliceInfo::piece(const std::string& name) const {
    const auto it = pieces_.find(name);
    return it == pieces_.end() ? nullptr : it->second.lock();
}

void CompNinesliceInfo::update(const Value& settings) {
    if (const auto width = numberField(settings, "width")) width_ = *width;
    if (const auto height = numberField(settings, "height")) height_ = *height;
    const double w = width_;
    const double h = height_;
    const auto size = [this](const char* name) -> std::pair<double, double> {
        const auto object = piece(name);
        return object ? std::pair{object->width(), object->height()} : std::pair{0.0, 0.0};
    };
    const auto either = [&](const char* first, const char* second) {
        return piece(first) ? size(first) : size(second);
    };

    if (const auto inside = piece("inside"); inside && inside->width() > 0 && inside->height() > 0) {
        double targetW = w;
        double targetH = h;
        if (!(settings.contains("fullBg") && settings["fullBg"] == Value(true))) {
            const auto [leftW, leftH] = either("topLeft", "bottomLeft");
            const auto [rightW, rightH] = either("topRight", "bottomRight");
            targetW -= leftW + rightW;
            targetH -= leftH + rightH;
        }
        inside->xScale = (targetW + backgroundOffset_) / inside->width();
        inside->yScale = (targetH + backgroundOffset_) / inside->height();
    }
    const struct {
        const char* name;
        ReferencePoint point;
        double x, y;
    } places[] = {
        {"topLeft", ReferencePoint::TopLeft, -w / 2, -h / 2},
        {"topRight", ReferencePoint::TopRight, w / 2, -h / 2},
        {"bottomLeft", ReferencePoint::BottomLeft, -w / 2, h / 2},
        {"bottomRight", ReferencePoint::BottomRight, w / 2, h / 2},
        {"border.topCenter", ReferencePoint::TopCenter, 0, -h / 2},
        {"border.bottomCenter", ReferencePoint::BottomCenter, 0, h / 2},
        {"border.centerRight", ReferencePoint::CenterRight, w / 2, 0},
        {"border.centerLeft", ReferencePoint::CenterLeft, -w / 2, 0},
        {"thorn.topCenter", ReferencePoint::BottomCenter, 0, -h / 2 + thornOffset_},
        {"thorn.bottomCenter", ReferencePoint::TopCenter, 0, h / 2 - thornOffset_},
        {"thorn.centerRight", ReferencePoint::CenterLeft, w / 2 - thornOffset_, 0},
        {"thorn.centerLeft", ReferencePoint::CenterRight, -w / 2 + thornOffset_, 0},
    };
    for (const auto& place : places)
        if (const auto object = piece(place.name)) placeBy(*object, place.point, place.x, place.y);

    const auto stretch = [&](const char* edge, bool horizontal, const char* a, const char* b) {
        const auto object = piece(edge);
        if (!object) return;
        if (horizontal && object->width() > 0) object->xScale = (w - (size(a).first + size(b).first)) / object->width();
        if (!horizontal && object->height() > 0)
            object->yScale = (h - (size(a).second + size(b).second)) / object->height();
    };
    stretch("border.topCenter", true, "topLeft", "topRight");
    stretch("border.bottomCenter", true, "bottomLeft", "bottomRight");
    stretch("border.centerRight", false, "topRight", "bottomRight");
    stretch("border.centerLeft", false, "topLeft", "bottomLeft");
}

}  // namespace ui::components
