// The asset facade: the one door for images, texts, masks and animations. Image loaders are
// plugged in by name prefix; every request is announced as "addedAsset" with the list of its
// arguments.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pellux-ui-lib/common/animatedobject.h"
#include "pellux-ui-lib/common/frameanimatedobject.h"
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
    platform::display::Mask getMask(const std::string& path);
    // A group of one text per non-empty line, `lineHeight` apart (default: the size); nullptr
    // for an empty text. Colour absent: the palette's white.
    platform::display::GroupPtr getWrappedText(const std::string& text, const std::string& font = "",
                                               std::optional<double> size = std::nullopt,
                                               const Value& color = Value(),
                                               std::optional<double> lineHeight = std::nullopt,
                                               const std::string& align = "center");
    // The animated objects of the animation descriptor registered under the module path.
    std::shared_ptr<AnimatedObject> getAnimation(const std::string& modulePath);
    std::shared_ptr<FrameAnimatedObject> getFrameAnimation(const std::string& modulePath);
    // The font size for a native text field on this device model (size absent: 10).
    double getNativeFontSize(std::optional<double> size = std::nullopt) const;
    // Moves the text's reference point to the edge its `align` names ("left", "right", else the
    // centre) and puts that point where the text's position was.
    static void alignTxt(qvlib::display::FixedText& text);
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
