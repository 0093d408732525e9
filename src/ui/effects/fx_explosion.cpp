/*
 * Bursts four pictures with overlapping tweens and returns them to a hidden rest state. The
 * smoke's tween is the longest, and its end closes the run through finish; the others fade out on
 * their own before that. All tweens and the delay belong to one lifetime, so rest can stop the
 * whole run at once.
 */
#include "ui/effects/fx_explosion.h"

#include "platform/display/stage.h"
#include "qvlib/utils/random.h"
#include "util/util.h"

namespace ui::effects {

namespace {

constexpr const char* flareImg = "assets/gfx/hud/quest/fx_explosion/hud_explosion01.png";
constexpr const char* ringImg = "assets/gfx/hud/quest/fx_explosion/hud_explosion03.png";
constexpr const char* smokeImg = "assets/gfx/hud/quest/fx_explosion/hud_explosion02.png";
// These values index images_, and the path list in create and the scale list in rest follow the
// same order.
enum Picture { flare, ring, smoke, inner };

}  // namespace

std::shared_ptr<FxExplosion> FxExplosion::create() {
    const auto view = imageGroupFor("fx_explosion", flareImg);
    if (!view) return nullptr;
    auto explosion = std::make_shared<FxExplosion>();
    explosion->view_ = view;
    // The ring's picture is used twice, the second time for the inner ring.
    const char* const paths[] = {flareImg, ringImg, smokeImg, ringImg};
    for (std::size_t i = 0; i < explosion->images_.size(); ++i) {
        explosion->images_[i] = view->addImg(paths[i], "default.centerPoint");
        if (!explosion->images_[i]) return nullptr;
    }
    explosion->baseAngle_ = static_cast<double>(qvlib::utils::randomInt(0, 90));
    for (const auto& image : explosion->images_) image->rotation = explosion->baseAngle_;
    // With a base angle of 40 and a draw of 50 the ring stands at 90 degrees and the other three
    // at 40.
    explosion->images_[ring]->rotation += static_cast<double>(qvlib::utils::randomInt(30, 75));
    platform::display::Stage::getInstance().root().insert(view);
    explosion->lifetime_.bindTo(*view);
    // explosion is empty after this move, so the rest of the method works through handle.
    const auto handle = view->own(std::move(explosion));
    util::destroyOnRemoval(*view, handle);
    handle->rest();
    return handle;
}

void FxExplosion::setPosition(double contentX, double contentY) {
    const auto view = view_.lock();
    if (!view) return;
    const auto local = view->contentToLocal({contentX, contentY});
    for (const auto& image : images_) {
        image->x = local.x;
        image->y = local.y;
    }
}

void FxExplosion::start(Callback callback) {
    const auto view = view_.lock();
    if (!view) return;
    view->isVisible = true;
    // rest does not restore alpha, so without this a second run would begin with faded pictures.
    for (const auto& image : images_) {
        image->xScale = image->yScale = 1;
        image->alpha = 1;
    }
    // The picture is captured by value, because the returned function runs after start has
    // returned.
    const auto fadeOut = [this](const platform::display::ObjectPtr& image, double ms) {
        return [this, image, ms] { tweenTo(lifetime_, image, ms, {{Property::alpha, 0.0}}); };
    };
    tweenTo(lifetime_, images_[flare], 300, {{Property::xScale, 1.7}, {Property::yScale, 1.7}, {Property::alpha, 0.8}},
            fadeOut(images_[flare], 200));
    tweenTo(lifetime_, images_[ring], 300, {{Property::xScale, 0.5}, {Property::yScale, 0.5}, {Property::alpha, 1.0}},
            fadeOut(images_[ring], 100));
    // The flare is done after 300 + 200 = 500 ms, the ring after 400 and the inner ring after 100
    // + 300 + 100 = 500, all within runMs. The drift of 70 is added to the y held now, so
    // setPosition must come before start.
    tweenTo(lifetime_, images_[smoke], runMs,
            {{Property::xScale, 3.0}, {Property::yScale, 3.0}, {Property::alpha, 0.0}, {Property::y, images_[smoke]->y + 70}},
            [this, callback = std::move(callback)] { finish(callback); });
    lifetime_.performWithDelay(innerDelayMs, *this, &FxExplosion::showInner);
}

void FxExplosion::showInner() {
    const auto& image = images_[inner];
    image->isVisible = true;
    tweenTo(lifetime_, image, 300, {{Property::xScale, 0.1}, {Property::yScale, 0.1}, {Property::alpha, 1.0}},
            [this, image] { tweenTo(lifetime_, image, 100, {{Property::alpha, 0.0}}); });
}

void FxExplosion::finish(const Callback& callback) {
    const auto keep = view_.lock();  // the callback may remove the explosion
    // Resting comes before the callback, so a callback may start the next burst without rest
    // cancelling it.
    rest();
    callIfSet(callback);
}

void FxExplosion::rest() {
    // Cancelled first, so that no running tween or waiting showInner changes the pictures after
    // they are reset.
    lifetime_.cancelAll();
    if (const auto view = view_.lock()) view->isVisible = false;
    const double scales[] = {0.001, 1.7, 0.001, 1};
    for (std::size_t i = 0; i < images_.size(); ++i) {
        images_[i]->x = images_[i]->y = 0;
        images_[i]->xScale = images_[i]->yScale = scales[i];
    }
    images_[inner]->isVisible = false;
}

}  // namespace ui::effects
