#include "ui/effects/fx_crack.h"

#include <array>

#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "util/util.h"

namespace ui::effects {

namespace {

struct ShakeStep {
    double move;    // in amplitudes
    double xScale;  // of the crack at the step's end, in target heights
    double yScale;
};
constexpr std::array<ShakeStep, FxCrack::shakeSteps> shake{{
    {-0.5, 1, 0.1},
    {1, 1.2, 0.4},
    {-1, 1.5, 0.5},
    {1, 1.6, 0.7},
    {-1, 1.9, 0.9},
    {0.5, 2, 1},
}};
constexpr int flashStep = 2;

}  // namespace

std::shared_ptr<FxCrack> FxCrack::create(const Options& options) {
    auto flash = FxFlash::create();
    if (!flash) return nullptr;
    auto containerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    containerOptions->parent = options.parent;
    containerOptions->data = {{"layout", "default.center"}};
    const auto view = pellux::widgets::Ui::createContainer(containerOptions);
    if (!view) return nullptr;
    auto crack = std::make_shared<FxCrack>();
    crack->view_ = view;
    crack->crack_ = qvlib::display::newImage(view.get(), crackImg);
    if (!crack->crack_) return nullptr;
    crack->crackHeight_ = crack->crack_->height();
    view->insert(flash->getViewObject());
    crack->flash_ = std::move(flash);
    crack->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(crack));
    util::destroyOnRemoval(*view, handle);
    handle->rest();
    return handle;
}

void FxCrack::start(const platform::display::ObjectPtr& target, double targetHeight, Callback onDone) {
    if (running_ || !target) return;
    if (crackHeight_ <= 0) {
        qvlib::logging::getLogger("EFFECTS").error(std::string("fx_crack: ") + crackImg + " has no height; the crack is left out");
        return;
    }
    // A start during the flash of the run before keeps that run's onDone coming.
    release();
    running_ = true;
    ++run_;
    const double k = targetHeight / crackHeight_;
    target_ = target;
    savedX_ = target->x;
    savedY_ = target->y;
    for (const platform::display::ObjectPtr& placed : {crack_, platform::display::ObjectPtr(flash_->getViewObject())}) {
        placed->x = savedX_;
        placed->y = savedY_;
    }
    crack_->isVisible = true;
    crack_->alpha = 1;
    crack_->xScale = 1;
    crack_->yScale = 0.001;
    shakeStep(0, 5 * k, k, std::move(onDone));
}

void FxCrack::shakeStep(int step, double amplitude, double k, Callback onDone) {
    const auto target = target_.lock();
    if (!target) return;
    tweenTo(lifetime_, target, stepMs, {{Property::x, target->x + shake[step].move * amplitude}},
            [this, step, amplitude, k, onDone = std::move(onDone)]() mutable {
                crack_->xScale = shake[step].xScale * k;
                crack_->yScale = shake[step].yScale * k;
                if (step == flashStep)
                    flash_->start(1, flashTimeFactor, lifetime_.guard([this, run = run_, onDone] { flashMidpoint(run, onDone); }));
                if (step + 1 < shakeSteps)
                    shakeStep(step + 1, amplitude, k, std::move(onDone));
                else
                    running_ = false;
            });
}

void FxCrack::flashMidpoint(int run, const Callback& onDone) {
    const auto keep = view_.lock();  // onDone may remove the crack
    callIfSet(onDone);
    if (run == run_) rest();
}

void FxCrack::stop() {
    flash_->stop();
    running_ = false;
    rest();
}

void FxCrack::rest() {
    lifetime_.cancelAll();
    crack_->isVisible = false;
    release();
}

void FxCrack::release() {
    if (const auto target = target_.lock()) {
        target->x = savedX_;
        target->y = savedY_;
    }
    target_.reset();
}

}  // namespace ui::effects
