// The glow flash: three pictures of one sheet, two turning in opposite directions as they grow,
// the third blooming at the midpoint, with the sound "quest_reward_shine". Created hidden and
// not inserted: the caller inserts the group and sets its x and y. Owned by its view; removing
// the view stops it.
#pragma once

#include <memory>
#include <optional>

#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"
#include "ui/effects/fx_parts.h"

namespace ui::effects {

class FxFlash {
public:
    static constexpr const char* sound = "quest_reward_shine";
    // The first half (growing and turning) at time factor 1; the second half is as long.
    static constexpr double halfMs = 400;

    // nullptr (and a log line) when the skin lacks the pictures.
    static std::shared_ptr<FxFlash> create();

    // Flashes at `scale` (1 when absent) with every time stretched by `timeFactor` (the scale
    // when absent); `callback` runs at the midpoint, halfMs × timeFactor from now. A start during
    // a run begins anew from rest, and the earlier run's callback no longer comes.
    void start(std::optional<double> scale = std::nullopt, std::optional<double> timeFactor = std::nullopt,
               Callback callback = {});
    // Back to rest at once; a midpoint callback not yet run never runs.
    void stop() { rest(); }
    void enter() {}
    void exit() { rest(); }
    void destroy() { exit(); }

    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    void secondHalf(double scale, double timeFactor, const Callback& callback);
    void rest();

    std::weak_ptr<common::imagesheet_helper::ImageGroup> view_;
    platform::display::ObjectPtr left_;    // turns clockwise
    platform::display::ObjectPtr right_;   // turns anticlockwise
    platform::display::ObjectPtr bloom_;   // blooms at the midpoint
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
