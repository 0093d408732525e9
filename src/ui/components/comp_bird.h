// Five animated birds crossing a rectangle on straight random lines, each from the left edge
// (or where its line enters through the top or bottom) towards x = 3000, one flight after another
// without end. Owned by its container.
#pragma once

#include <array>
#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompBird {
public:
    static constexpr int birdCount = 5;
    static constexpr double farEdge = 3000;
    static constexpr double msPerPoint = 40;
    static constexpr double headingOffset = 30;  // degrees the picture is turned against its path

    struct Flight {
        platform::display::Point startPosition;
        platform::display::Point endPosition;
        int bird = 0;  // 0-based
    };

    // The line through `through` at `angleDegrees` (display rotation: 0 right, clockwise), from
    // x = 0 to x = 3000, each end moved onto the top or bottom edge where it would leave the area
    // between y = 0 and y = height.
    static Flight flightThrough(platform::display::Point through, double angleDegrees, double height);

    // `options.data`: `layout` of the container (default "default.center"), `width` and `height`
    // of the area, whose origin is the container's origin.
    static std::shared_ptr<CompBird> create(const pellux::widgets::WidgetOptions& options);

    void enter();
    void exit();
    void destroy() { exit(); }
    // Puts the bird on the start point turned along its path and flies it to the end point; on
    // arrival it starts a new random flight.
    void doFlying(const Flight& flight);

    const pellux::widgets::WidgetPtr& bird(int index) const { return birds_.at(static_cast<std::size_t>(index)); }
    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }

private:
    void build(const pellux::widgets::WidgetPtr& view);
    void newFlight(int bird);

    std::weak_ptr<pellux::widgets::Widget> view_;
    double width_ = 0;
    double height_ = 0;
    std::array<pellux::widgets::WidgetPtr, birdCount> birds_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
