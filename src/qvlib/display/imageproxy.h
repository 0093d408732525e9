// A stand-by group for an image that arrives later: callers insert the proxy's group into their
// views at once; each image put into it replaces the one before and is scaled uniformly to the
// proxy's desired height. An image that arrives after the group was removed is removed at once.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/display_object.h"

namespace qvlib::display {

class ImageProxy {
public:
    // Both sides of the desired size before `setImageSize`.
    static constexpr double defaultSize = 10;

    // The proxy is owned by its group; the handle shares the group's ownership. A placeholder is
    // put into it at once.
    static std::shared_ptr<ImageProxy> create(const platform::display::ObjectPtr& placeholder = nullptr);

    platform::display::GroupPtr getDisplayGroup() const { return group_.lock(); }
    // A function that puts an image into the proxy; it keeps the proxy, and its group, alive.
    static std::function<void(const platform::display::ObjectPtr&)> getCallback(std::shared_ptr<ImageProxy> proxy);
    // Replaces the image held; false when the group was removed and the image went with it.
    bool putImage(const platform::display::ObjectPtr& image);
    // Stores the desired size and rescales the image held; only the height sets the factor.
    void setImageSize(double width, double height);

    const platform::display::ObjectPtr& image() const { return image_; }
    double desiredWidth() const { return width_; }
    double desiredHeight() const { return height_; }

private:
    ImageProxy() = default;
    void fitHeight();

    // The group owns the proxy.
    std::weak_ptr<platform::display::Group> group_;
    platform::display::ObjectPtr image_;
    double width_ = defaultSize;
    double height_ = defaultSize;
};

}  // namespace qvlib::display
