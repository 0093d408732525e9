/*
 * Builds a resizable frame out of optional images and lays them out around the centre of a
 * container. create() takes the starting size from the container's layout, collects the pieces
 * under string names and hands the box to its view before the first update(). Later update() calls
 * reuse those pieces and change just their scale and position. A piece that was not given or has
 * gone is looked up as null, and the layout works around it.
 */
#include "ui/components/comp_nineslice_info.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/shapes.h"
#include "qvlib/display/colors.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/nineslice_layout.h"

namespace ui::components {

namespace {

using platform::display::ReferencePoint;
using qvlib::numberField;

}  // namespace

std::shared_ptr<CompNinesliceInfo> CompNinesliceInfo::create(const pellux::widgets::WidgetOptions& options) {
    const Value& settings = options.data;
    auto boxOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    boxOptions->data = {{"layout", settings.value("layout", Value("slicedbox.container"))}};
    if (settings.contains("helpId")) boxOptions->data["helpId"] = settings["helpId"];
    boxOptions->parent = options.parent;
    const auto view = pellux::widgets::Ui::createContainer(boxOptions);
    if (!view) return nullptr;
    // The settings' x and y shift the box from where its layout put it: a layout x of 100 and a
    // setting of 5 give 105.
    view->x += numberField(settings, "x").value_or(0);
    view->y += numberField(settings, "y").value_or(0);

    auto box = std::make_shared<CompNinesliceInfo>();
    box->view_ = view;
    box->width_ = numberField(view->layoutData, "width").value_or(0);
    box->height_ = numberField(view->layoutData, "height").value_or(0);
    box->backgroundOffset_ = numberField(settings, "backgroundOffset").value_or(0);
    box->thornOffset_ = numberField(settings, "thornOffset").value_or(0);
    // A background path takes precedence over a colour. If that image cannot be loaded, the box
    // has no inside, since the colour is not tried as a fallback.
    if (settings.contains("background") && settings["background"].is_string()) {
        box->addImage("inside", settings["background"]);
    } else if (const auto it = settings.find("color"); it != settings.end() && it->is_object()) {
        // One unit wide and high around the origin, so dividing by its size in update() makes the
        // scale equal to the wanted size. Colour channels default to 0 and alpha to 255, which
        // gives opaque black for an empty record.
        auto inside = platform::display::newRect(view.get(), -0.5, -0.5, 1, 1);
        qvlib::display::setFillColor(*inside, numberField(*it, "r").value_or(0), numberField(*it, "g").value_or(0),
                                     numberField(*it, "b").value_or(0), numberField(*it, "a").value_or(255));
        box->pieces_["inside"] = inside;
    }
    const Value none = Value::object();
    // Returns a reference to avoid copying the record; the empty object stands in for a missing or
    // malformed group, so contains() can be asked without further checks. It has to be a named
    // local, as a temporary would leave the reference dangling.
    const auto group = [&](const char* field) -> const Value& {
        const auto it = settings.find(field);
        return it != settings.end() && it->is_object() ? *it : none;
    };
    for (const char* corner : corners)
        if (group("corner").contains(corner)) box->addImage(corner, group("corner")[corner]);
    for (const char* kind : {"border", "thorn"})
        for (const char* side : sides)
            if (group(kind).contains(side)) box->addImage(std::string(kind) + "." + side, group(kind)[side]);
    // The local pointer is moved away here, so the rest goes through the handle.
    auto handle = view->own(std::move(box));
    handle->update(settings);
    return handle;
}

// A path of the wrong type is logged and an image that does not load is skipped quietly. Neither
// leaves an entry in pieces_, so the layout treats both as absent.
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

// A size missing from the settings keeps its last value, so passing just a width leaves the height
// as it was.
void CompNinesliceInfo::update(const Value& settings) {
    if (const auto width = numberField(settings, "width")) width_ = *width;
    if (const auto height = numberField(settings, "height")) height_ = *height;
    const double w = width_;
    const double h = height_;
    const auto size = [this](const char* name) -> std::pair<double, double> {
        const auto object = piece(name);
        return object ? std::pair{object->width(), object->height()} : std::pair{0.0, 0.0};
    };
    // Takes both measures from the top corner when there is one, else from the bottom corner; with
    // neither, the size is zero and nothing is taken off the inside.
    const auto either = [&](const char* first, const char* second) {
        return piece(first) ? size(first) : size(second);
    };

    // An inside without extent is skipped, as its size is the divisor below.
    if (const auto inside = piece("inside"); inside && inside->width() > 0 && inside->height() > 0) {
        double targetW = w;
        double targetH = h;
        if (!(settings.contains("fullBg") && settings["fullBg"] == Value(true))) {
            const auto [leftW, leftH] = either("topLeft", "bottomLeft");
            const auto [rightW, rightH] = either("topRight", "bottomRight");
            targetW -= leftW + rightW;
            targetH -= leftH + rightH;
        }
        // The scale is set afresh rather than multiplied onto the old one. For a box 200 wide with
        // corners 30 wide and an offset of 4, the target is 200 - 60 + 4 = 144, so an image 72
        // wide gets a scale of 2.
        inside->xScale = (targetW + backgroundOffset_) / inside->width();
        inside->yScale = (targetH + backgroundOffset_) / inside->height();
    }
    // The order is fixed by position: four corners, then top, bottom, right and left edge. Absent
    // pieces go in as null.
    nineslice::layOut({piece("topLeft"), piece("topRight"), piece("bottomLeft"), piece("bottomRight"),
                       piece("border.topCenter"), piece("border.bottomCenter"), piece("border.centerRight"),
                       piece("border.centerLeft")},
                      w, h);
    // Thorns are anchored by the side that faces the box, so they point outwards, and a positive
    // offset pulls them in. With a height of 100 and an offset of 4, the top thorn's lower edge
    // sits at y -46 and the bottom thorn's upper edge at 46.
    const struct {
        const char* name;
        ReferencePoint point;
        double x, y;
    } thorns[] = {
        {"thorn.topCenter", ReferencePoint::BottomCenter, 0, -h / 2 + thornOffset_},
        {"thorn.bottomCenter", ReferencePoint::TopCenter, 0, h / 2 - thornOffset_},
        {"thorn.centerRight", ReferencePoint::CenterLeft, w / 2 - thornOffset_, 0},
        {"thorn.centerLeft", ReferencePoint::CenterRight, -w / 2 + thornOffset_, 0},
    };
    for (const auto& thorn : thorns)
        if (const auto object = piece(thorn.name)) nineslice::placeBy(*object, thorn.point, thorn.x, thorn.y);
}

}  // namespace ui::components
