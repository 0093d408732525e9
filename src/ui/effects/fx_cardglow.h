// The card glow: a glowing nine-sliced frame around a card or a card slot, red, blue or gold,
// that pulses its alpha for as long as its owner wants. Created hidden at alpha 0; owned by its
// view, which is the frame. A card widget keeps it as one of its decorations.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "platform/runtime/lifetime.h"
#include "ui/components/card_decoration.h"

namespace ui::effects {

class FxCardGlow : public components::CardDecoration {
public:
    static constexpr double stepMs = 500;
    static constexpr double dimAlpha = 0.7;

    struct Options {
        platform::display::GroupPtr parent;
        double width = 0;
        double height = 0;
    };
    static std::shared_ptr<FxCardGlow> createRed(const Options& options);
    static std::shared_ptr<FxCardGlow> createBlue(const Options& options);
    static std::shared_ptr<FxCardGlow> createGold(const Options& options);

    // Shows the frame and pulses its alpha between 1 and 0.7, one step per 500 ms.
    void startGlowPulse();
    // The running step ends, then the frame fades to 0 in 500 ms and hides.
    void stopGlowPulse();
    bool isPulsing() const { return pulsing_; }
    void update(components::CardParams&) override {}
    // Alpha 0, pulse off.
    void enter() override;
    // Hidden, tween cancelled.
    void exit() override;
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

private:
    // `folder`/`name` + two digits + ".png" for the eight frame pictures.
    static std::shared_ptr<FxCardGlow> create(const Options& options, const std::string& stem);
    void step();
    void fadeOut();
    void hide();

    std::weak_ptr<pellux::components::SlicedBox> view_;
    bool pulsing_ = false;
    bool brightNext_ = true;
    platform::runtime::Lifetime::Id tween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
