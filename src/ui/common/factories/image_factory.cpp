#include "ui/common/factories/image_factory.h"

#include <algorithm>

#include "pellux-ui-lib/widgets/container.h"
#include "qvlib/valuefields.h"
#include "util/gfxutil.h"

namespace ui::common::factories::image_factory {

namespace {

// The image container from the options; with an inline layout of a size above 0, its picture is
// stretched to that size (a layout id, a size of 0 or a container without a picture keep the
// natural size).
factory::Built fittedImage(const Value& preset, const Value& entry, const platform::display::GroupPtr& parent) {
    auto options = std::make_shared<pellux::widgets::WidgetOptions>(presetOptions(preset, entry, parent));
    const auto image = pellux::widgets::createContainer(options);
    if (!image) return {};
    if (const Value& layout = qvlib::member(options->data, "layout"); layout.is_object()) {
        const double width = qvlib::numberField(layout, "width").value_or(0);
        const double height = qvlib::numberField(layout, "height").value_or(0);
        if (width > 0 && image->width() > 0) image->xScale = width / image->width();
        if (height > 0 && image->height() > 0) image->yScale = height / image->height();
    }
    return {image, {}};
}

factory::Built defaultImage(const Value& entry, const platform::display::GroupPtr& parent) {
    return fittedImage(Value::object(), entry, parent);
}

// "background_image": fitted, then scaled at its own aspect ratio to cover the real screen.
factory::Built backgroundImage(const Value& entry, const platform::display::GroupPtr& parent) {
    const Value preset = {
        {"layout", {{"x", 0}, {"y", 0}, {"width", 0}, {"height", 0}, {"alignment", "center"}}}};
    const factory::Built made = fittedImage(preset, entry, parent);
    const auto image = made.getView();
    if (!image) return made;
    const double width = image->width() * image->xScale;
    const double height = image->height() * image->yScale;
    if (width <= 0 || height <= 0) return made;
    const double cover = std::max(util::gfxutil::getRealScreenWidth() / width,
                                  util::gfxutil::getRealScreenHeight() / height);
    image->xScale = cover;
    image->yScale = cover;
    return made;
}

}  // namespace

void decorate(ElementRegistry& registry) {
    registry["default_image"] = &defaultImage;
    registry["background_image"] = &backgroundImage;
}

}  // namespace ui::common::factories::image_factory
