/*
 * Plays the result banner as a chain of delays and tweens on four stacked images. create builds
 * the images in a container and leaves them hidden; start resets them, drops the result image in
 * and schedules two branches, runGlows and flare. The flare branch hides its own images, while the
 * glow branch runs longest and ends in finish. Every tween and delay goes through lifetime_, so
 * exit can stop the whole run at once.
 */
#include "ui/effects/fx_wonlost.h"

#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"
#include "ui/components/card_decoration.h"

namespace ui::effects {

namespace {

using platform::transition::Property;

constexpr const char* glowBackImage = "assets/gfx/hud/quest/fx_glow/glow02/fx_glow04.png";
constexpr const char* glowFrontImage = "assets/gfx/hud/quest/fx_glow/glow02/fx_glow03.png";

// The timeline in units of the time factor.
constexpr double dropIn = 300;
// The glows set off at 660 ms, before the result image lands at 900 ms.
constexpr double glowsWait = 220;
constexpr double glowsRun = 1000;
constexpr double flareRise = 1;
constexpr double flareFade = 400;
constexpr double centerFade = 700;

constexpr double ms(double units) { return units * FxWonLost::timeFactor; }

}  // namespace

FxWonLost::Options FxWonLost::optionsFor(const std::string& result) {
    // Any text other than "victory" and "draw" gives the defeat image.
    const char* image = result == "victory" ? victoryImage : result == "draw" ? drawImage : defeatImage;
    return {.centerImg = image, .blurImg = image, .won = result == "victory"};
}

std::shared_ptr<FxWonLost> FxWonLost::create(const Options& options) {
    if (options.centerImg.empty() || options.blurImg.empty()) {
        qvlib::logging::getLogger("GAME").warn("fx_wonlost: no result image");
        return nullptr;
    }
    // A container on its layout, placed in its parent's coordinates (a parent is mostly a screen
    // or a layer centred on the screen).
    const auto view = components::card_parts::container(options.parent, options.layout);
    if (!view) {
        qvlib::logging::getLogger("GAME").warn("fx_wonlost: no container on layout", options.layout);
        return nullptr;
    }
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    // The view holds the banner and the banner holds the view only weakly, so the two don't keep
    // each other alive.
    const auto banner = view->own(std::shared_ptr<FxWonLost>(new FxWonLost()));
    banner->view_ = view;
    banner->won_ = options.won;
    const std::pair<Part, std::string> sources[] = {
        {glowBack, glowBackImage}, {glowFront, glowFrontImage}, {center, options.centerImg}, {blur, options.blurImg}};
    for (const auto& [part, path] : sources) banner->images_[part] = qvlib::display::newImage(view.get(), path);
    banner->lifetime_.bindTo(*view);
    banner->rest();
    return banner;
}

void FxWonLost::rest() {
    for (const auto& image : images_) {
        image->alpha = 0;
        image->isVisible = false;
    }
}

void FxWonLost::exit() {
    // Cancelling comes before the reset, so no running tween can write over the rest values.
    lifetime_.cancelAll();
    rest();
}

void FxWonLost::tween(Part part, double timeMs, double alpha, double scale, std::function<void()> onComplete) {
    platform::transition::Params params;
    params.time = timeMs;
    params.to = {{Property::alpha, alpha}, {Property::xScale, scale}, {Property::yScale, scale}};
    params.onComplete = std::move(onComplete);
    lifetime_.to(images_[part], std::move(params));
}

void FxWonLost::start(std::function<void()> callback) {
    exit();
    // A victory's glows grow from almost nothing to 6, the others only from 3 to 6.
    const double glowStart = won_ ? 0.01 : glowScale * 0.5;
    for (Part glow : {glowBack, glowFront}) {
        images_[glow]->alpha = 1;
        images_[glow]->xScale = images_[glow]->yScale = glowStart;
    }
    images_[center]->xScale = images_[center]->yScale = 3;
    // The blurred copy becomes visible too, but its alpha stays 0 until flare.
    for (const auto& image : images_) image->isVisible = true;

    tween(center, ms(dropIn), 1, 1);
    lifetime_.performWithDelay(ms(glowsWait), *this, &FxWonLost::runGlows, std::move(callback));
    lifetime_.performWithDelay(ms(dropIn), *this, &FxWonLost::flare);
}

void FxWonLost::runGlows(const std::function<void()>& callback) {
    tween(glowBack, ms(glowsRun), 0, glowScale, [this] { images_[glowBack]->isVisible = false; });
    // Both glows take 3000 ms, and only this one carries the callback. It is hidden before finish,
    // so a callback that restarts the banner doesn't have its glow hidden afterwards.
    tween(glowFront, ms(glowsRun), 0, glowScale, [this, callback] {
        images_[glowFront]->isVisible = false;
        finish(callback);
    });
}

void FxWonLost::flare() {
    // The scale must be set before the tween, which runs from the current values.
    images_[blur]->xScale = images_[blur]->yScale = 0.5;
    tween(blur, ms(flareRise), 0.7, 1, [this] { fadeFlare(); });
}

void FxWonLost::fadeFlare() {
    tween(blur, ms(flareFade), 0, 4, [this] { images_[blur]->isVisible = false; });
    // Only alpha changes here, so the image keeps the scale of 1 it landed at; it is gone at 900 +
    // 3 + 2100 = 3003 ms, before the callback.
    platform::transition::Params params;
    params.time = ms(centerFade);
    params.to = {{Property::alpha, 0.0}};
    params.onComplete = [this] { images_[center]->isVisible = false; };
    lifetime_.to(images_[center], std::move(params));
}

void FxWonLost::finish(std::function<void()> callback) {
    if (const auto view = view_.lock()) view->toFront();
    if (callback) callback();
}

}  // namespace ui::effects
