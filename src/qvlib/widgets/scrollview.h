// The desktop stand-in for the engine's scroll view: a clipped window of a given size onto a
// content group that the player drags within the scroll area. It has no background.
#pragma once

#include "platform/display/display_object.h"
#include "platform/display/shapes.h"

namespace qvlib::widgets {

class ScrollView {
public:
    ScrollView(double width, double height, double scrollWidth, double scrollHeight);
    ~ScrollView();
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

    const platform::display::GroupPtr& view() const { return view_; }
    // What callers insert into; its origin is the window's top left corner at rest.
    const platform::display::GroupPtr& content() const { return content_; }
    void setSize(double width, double height);
    void removeSelf() { view_->removeSelf(); }

private:
    bool touched(const platform::display::TouchEvent& event);
    void clampContent();

    platform::display::GroupPtr view_;
    std::shared_ptr<platform::display::Rect> area_;
    platform::display::GroupPtr content_;
    double width_;
    double height_;
    double scrollWidth_;
    double scrollHeight_;
    platform::display::Point lastTouch_;
};

}  // namespace qvlib::widgets
