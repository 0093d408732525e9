// The explosion: four pictures of one sheet bursting where a quest enemy is destroyed. Made at
// the top of the display, hidden; the caller may insert it elsewhere, calls `setPosition` before
// every start (each run ends with the pictures back at the group's origin). Owned by its view;
// removing the view stops it.
#pragma once

#include <array>
#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/effects/fx_parts.h"

namespace ui::effects {

class FxExplosion {
public:
    // The burst ends and calls back when its largest picture has faded out.
    static constexpr double runMs = 900;
    static constexpr double innerDelayMs = 100;

    // nullptr (and a log line) when the skin lacks the pictures.
    static std::shared_ptr<FxExplosion> create();

    // Moves all pictures to the content point.
    void setPosition(double contentX, double contentY);
    // Bursts; `callback` runs after runMs, once the explosion is back at rest.
    void start(Callback callback = {});
    void enter() {}
    // Back to rest at once; a callback not yet run never runs.
    void exit() { rest(); }
    void destroy() { exit(); }

    // The rotation drawn at creation (0 to 90 degrees); the second picture turns further.
    double baseAngle() const { return baseAngle_; }
    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    void showInner();
    void finish(const Callback& callback);
    void rest();

    std::weak_ptr<common::imagesheet_helper::ImageGroup> view_;
    // In drawing order: the flare, the ring, the smoke (the longest), the inner ring.
    std::array<platform::display::ObjectPtr, 4> images_;
    double baseAngle_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
