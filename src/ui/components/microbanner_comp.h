// A small timed banner over a quest map: the banner record's `image` with a countdown of the time
// left until its `timeout` (server seconds) below it, updated every second while entered. A
// plain stand-in until the shop's banners exist; the event map reads its height. Owned by its
// view.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace ui::components {

class MicroBannerComp {
public:
    static constexpr double countdownStepMs = 1000;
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
    // "h:mm:ss" until the timeout, "" without one.
    std::string countdownText() const;

private:
    void tick();

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<platform::display::DisplayObject> label_;
    Value timeout_;
    double height_ = plainHeight;
    platform::runtime::Lifetime::Id ticker_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
