// A small timed banner over a quest map: the banner record's `image`, or the server-driven layout
// of its `loa` built by the layout element, with the countdown to its `timeout` (server seconds)
// below it, updated every second while entered and "FINISHED" once over. The event map reads its height. Owned by its view.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/comp_countdown.h"

namespace ui::components {

class LoaDefaultComp;

class MicroBannerComp {
public:
    static constexpr double countdownStepMs = CompCountdown::stepMs;
    // The height of a banner without a picture.
    static constexpr double plainHeight = 24;

    // nullptr when the view cannot be made.
    static std::shared_ptr<MicroBannerComp> create(const Value& banner, const platform::display::GroupPtr& parent,
                                                   const Value& layout);

    void enter();
    void exit();
    void destroy() { exit(); }

    double height() const { return height_; }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    // The countdown's text (see CompCountdown).
    std::string countdownText() const { return countdown_.text(); }

private:
    std::weak_ptr<pellux::widgets::Widget> view_;
    CompCountdown countdown_;
    double height_ = plainHeight;
    std::weak_ptr<LoaDefaultComp> loa_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
