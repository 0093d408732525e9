// A promotion banner: the backend's banner picture (`img`, a remote or shipped image), or its
// server-driven layout when `loa` is given, with the countdown to `timeout` (server seconds) in
// a label placed by `txtLayout` relative to the banner's centre. While entered the countdown runs
// and a tap on the banner emits "clicked". A picture that cannot be shown is logged and a
// placeholder of the banner's size keeps its place.
//
// The view's origin is the banner's top centre; `height` reaches down to the countdown label,
// so that banners stack one below the other. Owned by its view; removing the view ends it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/display/autohd.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"
#include "ui/components/comp_countdown.h"
#include "ui/components/loa_default_comp.h"

namespace ui::components {

class CompPromotionBanner : public qvlib::EventDispatcher {
public:
    static constexpr const char* clickedEvent = "clicked";
    static constexpr const char* defaultTxtLayout = "promotion.timeoutLabel";
    // The size of the placeholder for a picture that cannot be shown.
    static constexpr double placeholderWidth = 320;
    static constexpr double placeholderHeight = 100;
    static constexpr double labelFontSize = 14;

    struct Options {
        std::weak_ptr<platform::display::Group> parent{};
        Value layout = "default.center";
        std::string txtLayout = defaultTxtLayout;
        std::string img;
        Value timeout{};
        Value loa{};  // {id, layout, actions}, as LoaDefaultComp takes them
        Value helpId{};
    };

    // nullptr when the view cannot be made.
    static std::shared_ptr<CompPromotionBanner> create(const Options& options);

    // Shows the time left now and every second, listens for taps and starts the server layout.
    void enter();
    // Stops the countdown, the tap listening and the server layout.
    void exit();
    void destroy() { exit(); }

    double height() const { return height_; }
    std::string countdownText() const { return countdown_.text(); }
    // The countdown label's text as shown.
    std::string labelText() const;
    // Whether the picture had to be replaced by the placeholder.
    bool showsPlaceholder() const { return placeholder_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    // The picture or layout, centred at its middle; returns its height.
    double buildContent(const Options& options);
    double buildPicture(const std::string& image);
    // A plain box in the banner's place.
    double buildPlaceholder(double height = placeholderHeight);
    void buildLabel(const std::string& txtLayout, double contentHeight);
    void pictureMissing(const std::string& image);
    bool onTouch(const platform::display::TouchEvent& event);

    std::weak_ptr<CompPromotionBanner> self_;
    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<qvlib::display::FixedText> label_;
    std::weak_ptr<LoaDefaultComp> loa_;
    CompCountdown countdown_;
    double height_ = 0;
    bool placeholder_ = false;
    std::optional<platform::display::HandlerId> touchListener_;
    bool pressed_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
