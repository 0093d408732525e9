// The tutorial arrow: a line that grows from one display object towards another, then a head that
// pops up at the second and fades out, over and over. It is redrawn on every frame from both
// objects' current content positions, so it follows them while they scroll or move. When the
// object it starts from, or the arrow's own display parent, has been removed, the arrow stops and
// dispatches "lostParent" {name}. Owned by its view, the container, which is created inside the
// start object with the inverse of that object's own scale.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"

namespace ui::effects {

class FxTutorialArrow : public qvlib::EventDispatcher {
public:
    static constexpr const char* lineImage = "assets/gfx/hud/tutorial/tutorial_arrowline01.png";
    static constexpr const char* headImage = "assets/gfx/hud/tutorial/tutorial_arrowhead01.png";
    static constexpr const char* lostParentEvent = "lostParent";
    static constexpr const char* hiddenTargetLine = "one arrow target is not visible";
    // The phase clock starts this far below 0: nothing shows for the first second of pulsing.
    static constexpr double startDelayMs = 1000;
    static constexpr double cycleMs = 1400;
    static constexpr double growMs = 600;
    static constexpr double headPopMs = 300;
    static constexpr double lineFadeMs = 400;
    static constexpr double headFadeMs = 600;

    // Absent fields keep their current value in `update`.
    struct Options {
        platform::display::GroupPtr parent;  // the start object; required at create
        platform::display::ObjectPtr to;     // the object pointed at; required at create
        std::optional<std::string> direction;  // "down": the line runs vertically to the height of `to`
    };
    // Hidden until `pulse()`, its head at the end point. Without `parent` or `to` it logs and
    // answers null.
    static std::shared_ptr<FxTutorialArrow> create(const Options& options);

    void update(const Options& options);
    // Starts the animation; nothing while the head tween runs or once the arrow has been removed.
    void pulse();
    // Hides the arrow and stops the per-frame drawing; the phase clock keeps its value.
    void stopPulsing();
    void enter() {}
    void exit() {}
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }
    const platform::display::ObjectPtr& line() const { return line_; }
    const platform::display::ObjectPtr& head() const { return head_; }
    bool isPulsing() const { return lifetime_.holds(frameListener_); }
    bool isHeadTweenRunning() const { return lifetime_.holds(headTween_); }

private:
    struct Points {
        platform::display::Point start, end;
    };
    void build(const Options& options);
    bool attached() const;
    // The start and end points in the container's coordinates.
    Points points() const;
    void frame();
    void popHead();
    void fadeHead();

    std::weak_ptr<platform::display::Group> view_;
    // Held weakly: the arrow lives inside `parent`, and neither keeps the other.
    std::weak_ptr<platform::display::Group> parent_;
    std::weak_ptr<platform::display::DisplayObject> to_;
    bool down_ = false;
    platform::display::ObjectPtr line_, head_;
    double unitLength_ = 1;
    bool shown_ = false;
    std::optional<double> lastFrameMs_;
    double phaseMs_ = -startDelayMs;
    platform::runtime::Lifetime::Id frameListener_ = 0;
    platform::runtime::Lifetime::Id headTween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
