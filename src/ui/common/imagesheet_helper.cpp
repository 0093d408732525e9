#include "ui/common/imagesheet_helper.h"

#include "pellux-ui-lib/common/assets.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"

namespace ui::common::imagesheet_helper {

namespace {

double numberOr(const Value& record, const char* key, double fallback) {
    return record.is_object() && record.contains(key) && record[key].is_number() ? record[key].get<double>() : fallback;
}

// Reports the layout entry's size where it has one, else the image's own displayed size.
class SizedImage : public pellux::layouts::SizeProvider {
public:
    SizedImage(const platform::display::DisplayObject& image, const Value& entry) : image_(image), entry_(entry) {}
    std::optional<double> getWidth() const override { return numberOr(entry_, "width", image_.contentWidth()); }
    std::optional<double> getHeight() const override { return numberOr(entry_, "height", image_.contentHeight()); }

private:
    const platform::display::DisplayObject& image_;
    const Value& entry_;
};

// A parent's own size for layouts placed inside it.
class ObjectSize : public pellux::layouts::SizeProvider {
public:
    explicit ObjectSize(const platform::display::DisplayObject& object) : object_(object) {}
    std::optional<double> getWidth() const override { return object_.width(); }
    std::optional<double> getHeight() const override { return object_.height(); }

private:
    const platform::display::DisplayObject& object_;
};

}  // namespace

ImageGroup::ImageGroup(platform::display::ImageSheetPtr sheet) : sheet_(std::move(sheet)) {}

ImageGroup::~ImageGroup() { exit(); }

bool ImageGroup::containsImage(const std::string& path) const {
    const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(path);
    if (info && info->first == sheet_) return true;
    if (qvlib::logging::DebugLogger::getInstance().isDebugBuild())
        qvlib::logging::log().msg("WARNING: Icon " + path + " not in imagegroup of default center image");
    return false;
}

platform::display::ObjectPtr ImageGroup::addImg(const std::string& img, const Value& layout,
                                                const std::shared_ptr<platform::display::DisplayObject>& altParent) {
    if (!containsImage(img)) return nullptr;
    auto image = pellux::common::Assets::getInstance().getImage(img);
    if (!layout.is_null()) {
        const auto& layouts = pellux::layouts::LayoutManager::getInstance();
        const Value entry = layouts.getLayout(layout);
        const SizedImage size(*image, entry);
        Value place;
        if (altParent) {
            image->xScale = altParent->xScale;
            image->yScale = altParent->yScale;
            const ObjectSize parentSize(*altParent);
            place = layouts.getDataFor(layout, &parentSize, &size);
            const auto inContent = altParent->localToContent({numberOr(place, "x", 0), numberOr(place, "y", 0)});
            const auto inGroup = contentToLocal(inContent);
            place["x"] = inGroup.x;
            place["y"] = inGroup.y;
        } else {
            place = layouts.getDataFor(layout, this, &size);
        }
        image->x = numberOr(place, "x", 0);
        image->y = numberOr(place, "y", 0);
        image->xScale *= numberOr(place, "imgxscale", 1);
        image->yScale *= numberOr(place, "imgyscale", 1);
        image->rotation = numberOr(place, "imgrotation", 0);
    }
    insert(image);
    return image;
}

void ImageGroup::setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source) {
    alphaSource_ = source;
    if (source) alpha = source->alpha;
}

void ImageGroup::enter() {
    if (frameListener_) return;
    frameListener_ = platform::runtime::Runtime::getInstance().addFrameListener([this] {
        if (const auto source = alphaSource_.lock()) alpha = source->alpha;
    });
}

void ImageGroup::exit() {
    if (!frameListener_) return;
    platform::runtime::Runtime::getInstance().removeFrameListener(*frameListener_);
    frameListener_.reset();
}

std::shared_ptr<ImageGroup> createImageGroup(platform::display::ImageSheetPtr sheet) {
    auto group = std::make_shared<ImageGroup>(std::move(sheet));
    group->addRemovalHook([weak = std::weak_ptr<ImageGroup>(group)] {
        if (const auto g = weak.lock()) g->destroy();
    });
    return group;
}

}  // namespace ui::common::imagesheet_helper
