/*
 * Builds a resizable frame whose pieces share one image group, then stretches and places them
 * around the box's centre. build() picks the sheet from the first border or corner path it finds,
 * fills the group and records the pieces by name; update() afterwards works on those records
 * alone. That order matters in create(), since update() has nothing to lay out until build() has
 * run. The view owns the box, and the box refers back to view, group and pieces weakly.
 */
#include "ui/components/comp_ninesliced_imagesheet.h"

#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/components/nineslice_layout.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using qvlib::numberField;

// The image path under `key` of the settings' `group` record, "" when there is none.
std::string pathIn(const Value& settings, const char* group, const char* key) {
    // A path of another type also comes back as "", which build() takes to mean that the piece is
    // not wanted.
    const Value& record = qvlib::member(settings, group);
    const Value& path = qvlib::member(record, key);
    return path.is_string() ? path.get<std::string>() : "";
}

std::string layoutOf(const std::string& piece) { return "nineSliced." + piece; }

}  // namespace

std::shared_ptr<CompNineslicedImagesheet> CompNineslicedImagesheet::create(const WidgetOptions& options) {
    const Value& settings = options.data;
    auto boxOptions = std::make_shared<WidgetOptions>();
    boxOptions->data = {{"layout", settings.value("layout", Value("nineSliced.container"))}};
    boxOptions->parent = options.parent;
    const auto view = Ui::createContainer(boxOptions);
    if (!view) return nullptr;
    view->x += numberField(settings, "x").value_or(0);
    view->y += numberField(settings, "y").value_or(0);

    auto box = std::make_shared<CompNineslicedImagesheet>();
    box->view_ = view;
    box->width_ = numberField(view->layoutData, "width").value_or(0);
    box->height_ = numberField(view->layoutData, "height").value_or(0);
    // Ownership passes to the view before building, and the local pointer is empty from here on.
    auto handle = view->own(std::move(box));
    handle->build(settings);
    handle->update(settings);
    return handle;
}

void CompNineslicedImagesheet::build(const Value& settings) {
    const auto view = getViewObject();
    std::string first = pathIn(settings, "border", "horiTop");
    if (first.empty()) first = pathIn(settings, "corner", "topLeft");
    if (first.empty()) first = pathIn(settings, "corner", "bottomLeft");
    platform::display::ImageSheetPtr sheet;
    // Without a path the problem is logged, but building goes on with a null sheet. The sheet also
    // stays null, without a message, when the image belongs to no known sheet.
    if (first.empty()) {
        qvlib::logging::log().msg(noSheetMessage);
    } else if (const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(first)) {
        sheet = info->first;
    }
    const auto group = common::imagesheet_helper::createImageGroup(sheet);
    group->setAlphaHelper(view);
    group_ = group;

    const std::string background = qvlib::stringField(settings, "background");
    if (!background.empty()) {
        // A background from the chosen sheet joins the group. Any other one becomes a separate
        // image in its own container, so unlike the corners and edges it need not come from that
        // sheet.
        if (sheet && group->containsImage(background)) {
            pieces_["inside"] = group->addImg(background, layoutOf("background"));
        } else {
            auto insideOptions = std::make_shared<WidgetOptions>();
            insideOptions->data = {{"layout", layoutOf("background")}};
            insideOptions->parent = view;
            if (const auto inside = Ui::createContainer(insideOptions))
                pieces_["inside"] = qvlib::display::newImage(inside.get(), background);
        }
    }
    // An empty path or a frame the group does not supply leaves no entry, so piece() returns null
    // for it.
    const auto add = [&](const std::string& path, const std::string& name) {
        if (path.empty()) return;
        if (const auto image = group->addImg(path, layoutOf(name))) pieces_[name] = image;
    };
    for (const char* corner : corners) add(pathIn(settings, "corner", corner), corner);
    // Settings keys and piece names differ for edges: the path under "horiTop" is placed by
    // "nineSliced.top" and stored as "top", the name update() asks for.
    for (const auto& [key, name] : edges) add(pathIn(settings, "border", key), name);
    // The group goes in last, after the container of a separate background.
    view->insert(group);
}

platform::display::ObjectPtr CompNineslicedImagesheet::piece(const std::string& name) const {
    const auto it = pieces_.find(name);
    return it == pieces_.end() ? nullptr : it->second.lock();
}

// Sizes not given keep their previous values, so an empty record just repeats the layout.
void CompNineslicedImagesheet::update(const Value& settings) {
    if (const auto width = numberField(settings, "width")) width_ = *width;
    if (const auto height = numberField(settings, "height")) height_ = *height;
    if (const auto inside = piece("inside"); inside && inside->width() > 0 && inside->height() > 0) {
        // The inside covers the full box with no corner sizes taken off: at a width of 300, an
        // image 60 wide gets a scale of 5. The check above keeps the divisors above zero.
        inside->xScale = width_ / inside->width();
        inside->yScale = height_ / inside->height();
    }
    nineslice::layOut({piece("topLeft"), piece("topRight"), piece("bottomLeft"), piece("bottomRight"), piece("top"),
                       piece("bottom"), piece("right"), piece("left")},
                      width_, height_);
}

// Does nothing once the group is gone, as does exit(), so destroy() can run after the view's
// contents have been removed.
void CompNineslicedImagesheet::enter() {
    if (const auto group = this->group()) group->enter();
}

void CompNineslicedImagesheet::exit() {
    if (const auto group = this->group()) group->exit();
}

}  // namespace ui::components
