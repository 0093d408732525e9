/*
 * Runs the flash as a chain of tweens held by one lifetime: start grows and turns the outer
 * pictures, secondHalf fades them while the bloom swells, and the bloom's last tween calls rest.
 * Since rest cancels everything in that lifetime and puts all three pictures back at their
 * starting look, start, stop and the natural end share it. The view owns the effect and the effect
 * points back weakly, so the methods lock the view before using it.
 */
#include "ui/effects/fx_flash.h"

#include "qvlib/audio/audioengine.h"
#include "util/util.h"

namespace ui::effects {

namespace {

constexpr const char* leftImg = "assets/gfx/hud/quest/fx_glow/glow02/fx_glow03.png";
constexpr const char* rightImg = "assets/gfx/hud/quest/fx_glow/glow02/fx_glow04.png";
constexpr const char* bloomImg = "assets/gfx/hud/quest/fx_glow/glow02/fx_glow05.png";
constexpr double restScale = 0.01;

}  // namespace

std::shared_ptr<FxFlash> FxFlash::create() {
    const auto view = imageGroupFor("fx_flash", leftImg);
    if (!view) return nullptr;
    auto flash = std::make_shared<FxFlash>();
    flash->view_ = view;
    flash->left_ = view->addImg(leftImg);
    flash->right_ = view->addImg(rightImg);
    flash->bloom_ = view->addImg(bloomImg);
    if (!flash->left_ || !flash->right_ || !flash->bloom_) return nullptr;
    flash->lifetime_.bindTo(*view);
    const auto handle = view->own(std::move(flash));
    // The move above leaves flash empty, so from here on the effect is reached through handle.
    util::destroyOnRemoval(*view, handle);
    handle->rest();
    return handle;
}

void FxFlash::start(std::optional<double> scale, std::optional<double> timeFactor, Callback callback) {
    const auto view = view_.lock();
    if (!view) return;
    const double s = scale.value_or(1);
    // Without a time factor a larger flash is also slower: scale 2 gives a first half of 800 ms
    // and the midpoint callback at 800 ms.
    const double t = timeFactor.value_or(s);
    rest();
    qvlib::audio::AudioEngine::getInstance().playEffect(sound);
    view->isVisible = true;
    // rest hid each picture as well as the group, so each is shown again; the bloom waits for
    // secondHalf.
    for (const auto& turning : {left_, right_}) {
        turning->isVisible = true;
        turning->alpha = 1;
    }
    tweenTo(lifetime_, left_, halfMs * t, {{Property::xScale, s}, {Property::yScale, s}, {Property::rotation, 90 * s}});
    // Both tweens last equally long, so only this one carries the step to the second half.
    tweenTo(lifetime_, right_, halfMs * t, {{Property::xScale, s}, {Property::yScale, s}, {Property::rotation, -90 * s}},
            [this, s, t, callback = std::move(callback)] { secondHalf(s, t, callback); });
}

void FxFlash::secondHalf(double s, double t, const Callback& callback) {
    const auto keep = view_.lock();  // the callback may remove the flash
    bloom_->isVisible = true;
    bloom_->alpha = 1;
    for (const auto& [image, turn] : {std::pair{left_, 180.0}, std::pair{right_, -180.0}}) {
        tweenTo(lifetime_, image, halfMs * t,
                {{Property::alpha, 0.0}, {Property::xScale, 2 * s}, {Property::yScale, 2 * s}, {Property::rotation, turn * s}},
                [image] { image->isVisible = false; });
    }
    // The bloom splits the second half in two: at time factor 1 it takes 200 ms to reach 1.5 times
    // the scale and 200 ms to fade out at 3 times.
    tweenTo(lifetime_, bloom_, halfMs * t / 2, {{Property::xScale, 1.5 * s}, {Property::yScale, 1.5 * s}}, [this, s, t] {
        tweenTo(lifetime_, bloom_, halfMs * t / 2, {{Property::alpha, 0.0}, {Property::xScale, 3 * s}, {Property::yScale, 3 * s}},
                [this] { rest(); });
    });
    // Runs after the tweens are set up, so a callback that calls start or stop cancels them
    // instead of having them begin behind it.
    callIfSet(callback);
}

void FxFlash::rest() {
    lifetime_.cancelAll();
    if (const auto view = view_.lock()) view->isVisible = false;
    for (const auto& image : {left_, right_, bloom_}) hideAt(*image, restScale);
}

}  // namespace ui::effects
