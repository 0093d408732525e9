// The crack: shakes a locked element sideways while a crack grows over it, then flashes over it
// (the unlock of a slot or a button). A container at the centre of its parent holding the crack
// picture with a glow flash above it. Owned by its view; removing the view stops it.
#pragma once

#include <memory>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/runtime/lifetime.h"
#include "ui/effects/fx_flash.h"
#include "ui/effects/fx_parts.h"

namespace ui::effects {

class FxCrack {
public:
    static constexpr const char* crackImg = "assets/gfx/hud/menubar/hud_bottombutton03_crack.png";
    static constexpr double stepMs = 100;
    static constexpr int shakeSteps = 6;
    // The flash starts with the third step's end and runs at this time factor.
    static constexpr double flashTimeFactor = 1.2;

    struct Options {
        platform::display::GroupPtr parent;
    };
    // nullptr (and a log line) when the skin lacks the flash's pictures.
    static std::shared_ptr<FxCrack> create(const Options& options);

    // Shakes `target` for 600 ms while the crack grows to targetHeight over the crack picture's
    // own height, flashes from 300 ms and calls `onDone` at the flash's midpoint (780 ms), when
    // the crack hides and the target is back where it was. The target's x and y are read as
    // coordinates inside the crack's container. Ignored while a shake runs.
    void start(const platform::display::ObjectPtr& target, double targetHeight, Callback onDone = {});
    // Back to rest with the flash stopped: `onDone` never runs, and a later start is accepted.
    void stop();
    void enter() {}
    void exit() { stop(); }
    void destroy() { exit(); }

    bool isShaking() const { return running_; }
    // The crack picture's own height, measured at creation.
    double crackHeight() const { return crackHeight_; }
    platform::display::GroupPtr getViewObject() const { return view_.lock(); }

private:
    void shakeStep(int step, double amplitude, double k, Callback onDone);
    void flashMidpoint(int run, const Callback& onDone);
    // Crack hidden, tweens cancelled, the target released.
    void rest();
    // A held target back at its saved place and forgotten.
    void release();

    std::weak_ptr<pellux::widgets::Widget> view_;
    platform::display::ObjectPtr crack_;
    std::shared_ptr<FxFlash> flash_;
    std::weak_ptr<platform::display::DisplayObject> target_;
    double savedX_ = 0;
    double savedY_ = 0;
    double crackHeight_ = 0;
    int run_ = 0;  // counts the starts: only the latest run's midpoint puts the crack to rest
    bool running_ = false;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::effects
