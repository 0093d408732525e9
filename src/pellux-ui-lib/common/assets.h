// The asset facade: the one door for images and texts. Image loaders are plugged in by name
// prefix; every request is announced as "addedAsset" with the list of its arguments.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "qvlib/display/autohd.h"
#include "qvlib/eventdispatcher.h"

namespace pellux::common {

using ImageLoader = std::function<platform::display::ObjectPtr(const std::string& name)>;

class Assets {
public:
    static Assets& getInstance();
    static void resetForTests();

    // Appended after the loaders registered before; no check for duplicates.
    void addImageLoader(ImageLoader loader, const std::string& prefix);
    // The first loader whose prefix begins the name, else the display layer's image.
    platform::display::ObjectPtr getImage(const std::string& name);
    std::shared_ptr<qvlib::display::FixedText> getText(platform::display::Group* parent, const std::string& text,
                                                       double x, double y, std::optional<double> width,
                                                       std::optional<double> height, const std::string& font,
                                                       std::optional<double> size, const std::string& align = "center");
    qvlib::EventDispatcher& getDispatcher() { return dispatcher_; }

private:
    Assets() = default;

    struct Loader {
        std::string prefix;
        ImageLoader loader;
    };
    qvlib::EventDispatcher dispatcher_;
    std::vector<Loader> loaders_;
};

}  // namespace pellux::common
