// A waiting animation: a glow turning slowly anticlockwise behind a loading icon turning quickly
// clockwise, optionally over a translucent full-screen rectangle that swallows touches. Owned by
// its view; a second `enter` starts a second set of turns.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"

namespace ui::components {

class CompLoading {
public:
    static constexpr const char* glowPath = "assets/gfx/hud/quest/fx_glow/glow01/fx_glow01.png";
    static constexpr const char* iconPath = "assets/gfx/hud/icons/loading.png";
    static constexpr double glowTurnTime = 18000;
    static constexpr double iconTurnTime = 2000;

    struct Options {
        Value layout;
        std::weak_ptr<platform::display::Group> parent{};
        bool bg = false;
    };

    static std::shared_ptr<CompLoading> create(const Options& options);

    // Alpha 1, and both turns start.
    void enter();
    // The turns stop where they are; the spinner stays on screen.
    void exit() { lifetime_.cancelAll(); }
    void update() {}
    void destroy() { exit(); }

    pellux::widgets::WidgetPtr getViewObject() const { return view_.lock(); }
    platform::display::ObjectPtr glow() const { return glow_.lock(); }
    platform::display::ObjectPtr icon() const { return icon_.lock(); }

private:
    // Rotation 0 to `angle` in `time`, again and again.
    void turn(const std::weak_ptr<platform::display::DisplayObject>& target, double angle, double time);

    std::weak_ptr<pellux::widgets::Widget> view_;
    std::weak_ptr<platform::display::DisplayObject> glow_;
    std::weak_ptr<platform::display::DisplayObject> icon_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::components
