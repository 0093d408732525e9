/*
 * Fills a display group with images from one image sheet: addImg refuses a picture that is not on
 * it, places an accepted one by its layout and inserts it. The group can also copy the opacity of
 * another object, named through setAlphaHelper and followed by a frame watcher between enter and
 * exit.
 */
#include "ui/common/imagesheet_helper.h"

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/renderer/rendering.h"
#include "platform/runtime/frame_watchers.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "util/util.h"

namespace ui::common::imagesheet_helper {

namespace {

using qvlib::numberField;

// Reports the layout entry's size where it has one, else the image's own displayed size.
class SizedImage : public pellux::layouts::SizeProvider {
public:
    // Both arguments are kept by reference, so the image and the entry must outlive this object.
    SizedImage(const platform::display::DisplayObject& image, const Value& entry) : image_(image), entry_(entry) {}
    std::optional<double> getWidth() const override { return numberField(entry_, "width").value_or(image_.contentWidth()); }
    std::optional<double> getHeight() const override { return numberField(entry_, "height").value_or(image_.contentHeight()); }

private:
    const platform::display::DisplayObject& image_;
    const Value& entry_;
};

}  // namespace

ImageGroup::ImageGroup(platform::display::ImageSheetPtr sheet) : sheet_(std::move(sheet)) {}

bool ImageGroup::containsImage(const std::string& path) const {
    const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(path);
    if (info && info->first == sheet_) return true;
    if (qvlib::logging::DebugLogger::getInstance().isDebugBuild())
        qvlib::logging::log().msg("WARNING: Icon " + path + " not in imagegroup of default center image");
    return false;
}

// Returns null and inserts nothing when the image is not on the sheet; with a null layout the
// image goes in unplaced.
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
            // Taken over before the layout runs, because the size provider may report the image's
            // displayed size, which depends on its scale.
            image->xScale = altParent->xScale;
            image->yScale = altParent->yScale;
            const pellux::renderer::ObjectSize parentSize(*altParent);
            place = layouts.getDataFor(layout, &parentSize, &size);
            // The place is worked out in altParent's coordinates, but the image becomes a child of
            // this group, so the point is converted through content coordinates.
            const auto inContent = altParent->localToContent({numberField(place, "x").value_or(0), numberField(place, "y").value_or(0)});
            const auto inGroup = contentToLocal(inContent);
            place["x"] = inGroup.x;
            place["y"] = inGroup.y;
        } else {
            place = layouts.getDataFor(layout, this, &size);
        }
        image->x = numberField(place, "x").value_or(0);
        image->y = numberField(place, "y").value_or(0);
        // Multiplied so that altParent's scale stays in effect: 0.5 with an `imgxscale` of 2 gives
        // 1.
        image->xScale *= numberField(place, "imgxscale").value_or(1);
        image->yScale *= numberField(place, "imgyscale").value_or(1);
        image->rotation = numberField(place, "imgrotation").value_or(0);
    }
    insert(image);
    return image;
}

void ImageGroup::setAlphaHelper(const std::shared_ptr<platform::display::DisplayObject>& source) {
    alphaSource_ = source;
    // Copied at once, without waiting for a frame; a null source leaves the opacity as it is.
    if (source) alpha = source->alpha;
}

void ImageGroup::enter() {
    if (lifetime_.holds(alphaWatch_)) return;
    // Checked every frame; it changes something only when the source's opacity has moved.
    const auto watcher = platform::runtime::addFrameWatcher([this] { return followAlpha(); });
    // The watcher captures a bare `this`, so it must be removed before the group goes; cancelling
    // the hold does that.
    alphaWatch_ = lifetime_.hold([watcher] { platform::runtime::removeFrameWatcher(watcher); });
}

bool ImageGroup::followAlpha() {
    const auto source = alphaSource_.lock();
    // Once the source has expired, the last copied opacity stays.
    if (!source || alpha == source->alpha) return false;
    alpha = source->alpha;
    return true;
}

void ImageGroup::exit() { lifetime_.cancel(alphaWatch_); }

std::shared_ptr<ImageGroup> createImageGroup(platform::display::ImageSheetPtr sheet) {
    auto group = std::make_shared<ImageGroup>(std::move(sheet));
    // The hook holds the group weakly, since a strong pointer stored in the group itself would
    // keep it alive.
    group->addRemovalHook([weak = std::weak_ptr<ImageGroup>(group)] {
        if (const auto g = weak.lock()) g->destroy();
    });
    return group;
}

}  // namespace ui::common::imagesheet_helper
