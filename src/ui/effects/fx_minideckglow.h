// The mini-deck glow: a red glowing frame over a slot of the quest screen's mini deck that
// flashes once per `fire`. Created hidden at alpha 0 and centred on its parent; owned by its
// view, which is the frame.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "ui/effects/fx_cardglow.h"

namespace ui::effects {

class FxMiniDeckGlow {
public:
    static constexpr double width = 68;
    static constexpr double height = 52;

    using Options = glow_frame::Options;
    // The frame of the options' own pictures.
    static std::shared_ptr<FxMiniDeckGlow> create(const Options& options);
    static std::shared_ptr<FxMiniDeckGlow> createRed(Options options);

    // Flashes up to alpha 1 and back in 1000 ms, then hides; ignored during a flash.
    void fire();
    bool isFlashing() const { return lifetime_.holds(tween_); }
    // Alpha 0.
    void enter();
    // Hidden, tween cancelled.
    void exit();
    void destroy() { exit(); }
    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    std::weak_ptr<pellux::components::SlicedBox> view_;
    platform::runtime::Lifetime::Id tween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
