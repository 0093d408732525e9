/*
 * Holds the latest image inside a group that can be placed before the image exists. `putImage`
 * swaps images and `setImageSize` changes the wanted height; both scale through `fitHeight`. The
 * group owns the proxy and the proxy refers back weakly, which avoids an ownership cycle.
 */
#include "qvlib/display/imageproxy.h"

#include "qvlib/display/autohd.h"

namespace qvlib::display {

using platform::display::Group;
using platform::display::ObjectPtr;

std::shared_ptr<ImageProxy> ImageProxy::create(const ObjectPtr& placeholder) {
    auto group = Group::create();
    std::shared_ptr<ImageProxy> proxy(new ImageProxy());
    proxy->group_ = group;
    auto handle = group->own(std::move(proxy));
    // `group_` is set by now; `putImage` would otherwise take the group for removed and discard
    // the placeholder.
    if (placeholder) handle->putImage(placeholder);
    return handle;
}

std::function<void(const ObjectPtr&)> ImageProxy::getCallback(std::shared_ptr<ImageProxy> proxy) {
    return [proxy = std::move(proxy)](const ObjectPtr& image) { proxy->putImage(image); };
}

namespace {

// The image layer marks its own images removed; any other object counts by its removal flag.
bool stillRemovable(const platform::display::DisplayObject& object) {
    if (const auto* counted = dynamic_cast<const CountedImage*>(&object)) return !counted->removed();
    return !object._quorvel_object_removed();
}

}  // namespace

bool ImageProxy::putImage(const ObjectPtr& image) {
    if (image_ && stillRemovable(*image_)) image_->removeSelf();
    image_ = image;
    const auto group = group_.lock();
    if (!group || group->_quorvel_object_removed()) {
        if (image_) image_->removeSelf();
        image_.reset();
        return false;
    }
    if (!image_) return true;
    group->insert(image_);
    image_->x = 0;
    image_->y = 0;
    fitHeight();
    return true;
}

void ImageProxy::setImageSize(double width, double height) {
    width_ = width;
    height_ = height;
    if (image_) fitHeight();
}

// The factor multiplies the present scale, as the measured height already includes it: 40 shown
// and 10 wanted gives 0.25, and a later wish for 20 doubles that to 0.5. A height of 0 would
// divide by zero and is skipped.
void ImageProxy::fitHeight() {
    const double shown = image_->contentHeight();
    if (shown <= 0) return;
    const double factor = height_ / shown;
    image_->xScale *= factor;
    image_->yScale *= factor;
}

}  // namespace qvlib::display
