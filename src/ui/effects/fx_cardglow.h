// The card glow: a glowing nine-sliced frame around a card or a card slot, red, blue or gold,
// that pulses its alpha for as long as its owner wants, or flashes once. Created hidden at
// alpha 0 and centred on its parent; owned by its view, which is the frame. A card widget keeps
// it as one of its decorations.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pellux-ui-lib/components/comp_slicedbox.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/components/card_decoration.h"

namespace ui::effects {

namespace glow_frame {

struct Options {
    platform::display::GroupPtr parent;
    double width = 0;
    double height = 0;
    // The border pictures: `horiTop`, `horiBottom`, `vertiLeft`, `vertiRight`; the corners:
    // `topLeft`, `topRight`, `bottomLeft`, `bottomRight`. The colour makers fill both.
    Value border{};
    Value corner{};
};

enum class Colour { red, blue, gold };
// The options with the colour's eight frame pictures in place of any border and corner given.
Options coloured(Options options, Colour colour);
// The frame, hidden at alpha 0; nullptr when it cannot be built.
std::shared_ptr<pellux::components::SlicedBox> build(const Options& options);

// One flash: shown, alpha to 1 in stepMs, to 0 in stepMs more, then hidden and `done` called.
// `running` names the tween under way until the flash ends, then 0; it belongs to the owner of
// `lifetime`, whose end drops the callbacks that write it.
constexpr double stepMs = 500;
void flashOnce(platform::runtime::Lifetime& lifetime, platform::runtime::Lifetime::Id& running,
               const std::shared_ptr<platform::display::DisplayObject>& frame, std::function<void()> done);

}  // namespace glow_frame

class FxCardGlow : public components::CardDecoration {
public:
    static constexpr double stepMs = glow_frame::stepMs;
    static constexpr double dimAlpha = 0.7;

    using Options = glow_frame::Options;
    // The frame of the options' own pictures.
    static std::shared_ptr<FxCardGlow> create(const Options& options);
    static std::shared_ptr<FxCardGlow> createRed(Options options);
    static std::shared_ptr<FxCardGlow> createBlue(Options options);
    static std::shared_ptr<FxCardGlow> createGold(Options options);

    // Shows the frame and pulses its alpha: up to 1, then between 0.7 and 1, one step per 500 ms.
    void startGlowPulse();
    // Nothing is cancelled: the running step ends, then the frame fades to 0 in 500 ms and hides.
    void stopGlowPulse();
    // One flash up to alpha 1 and back in 1000 ms, then hidden and `callback` called; ignored
    // (and the callback never called) while a tween runs.
    void pulseOnce(std::function<void()> callback = {});
    bool isPulsing() const { return pulsing_; }
    void update(components::CardParams&) override {}
    // Alpha 0, pulse off.
    void enter() override;
    // Hidden, tween cancelled; a pending pulseOnce callback never runs.
    void exit() override;
    void destroy() { exit(); }
    platform::display::GroupPtr getViewObject() const override { return view_.lock(); }

private:
    void step();
    bool tweening() const { return lifetime_.holds(tween_); }

    std::weak_ptr<pellux::components::SlicedBox> view_;
    bool pulsing_ = false;
    platform::runtime::Lifetime::Id tween_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
