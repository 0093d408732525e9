/*
 * Plays two glows that grow and then turn, with a two-part title sliding together over them.
 * create builds the images once and leaves them in the state set by rest. start runs the opening,
 * and reachedFullSize reports back through the callback and begins the endless turning. stop ends
 * it with a shrinking burst and returns to rest, while exit cuts everything short. Animations and
 * delayed calls go through lifetime_, so exit can cancel them together.
 */
#include "ui/effects/fx_card_enhance_shine.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/effects/effect_support.h"
#include "util/util.h"

namespace ui::effects {

namespace {

using platform::display::ObjectPtr;
using platform::transition::Property;

constexpr const char* glowFolder = "assets/gfx/hud/quest/fx_glow/glow02/";
constexpr const char* titleFolder = "assets/gfx/hud/quest/resultanimations/";
// The scale the glows grow from and shrink back to.
constexpr double tiny = 0.01;

struct Titles {
    std::string lower, upper, blur;
};

Titles titlesFor(const FxCardEnhanceShine::Options& options) {
    const auto of = [](const std::string& kind, const char* lower, const char* upper) {
        const std::string folder = std::string(titleFolder) + kind;
        return Titles{folder + "/parts/hud_" + kind + lower + ".png", folder + "/parts/hud_" + kind + upper + ".png",
                      folder + "/blur/hud_" + kind + ".png"};
    };
    // evolve wins when both flags are set, and enhance is the fallback. The numbering of the
    // halves differs: the lower half is 02 for evolve and enhance, but 01 for levelup.
    if (options.evolve) return of("evolve", "02", "01");
    if (options.levelup) return of("levelup", "01", "02");
    return of("enhance", "02", "01");
}

void hide(const ObjectPtr& object) {
    if (object) object->isVisible = false;
}

}  // namespace

std::shared_ptr<FxCardEnhanceShine> FxCardEnhanceShine::create(const Options& options) {
    auto rectOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    rectOptions->data = {{"layout", "dragndrop.container"},
                         {"color", pellux::common::Styles::getInstance().colors().value("transparent", Value())}};
    if (options.parent) rectOptions->parent = options.parent;
    rectOptions->renderer = &pellux::renderer::rectrenderer;
    const auto view = pellux::widgets::Ui::createContainer(rectOptions);
    if (!view) return nullptr;
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    view->isHitTestable = true;
    // The rectangle is drawn in a transparent colour, so it is made hit-testable explicitly, like
    // the view, for the touch listener that start adds.
    if (const auto rect = view->renderer.get("rect")) rect->isHitTestable = true;
    // The view owns the shine, and the shine holds the view in return only to reach it through
    // getViewObject.
    auto shine = view->own(std::make_shared<FxCardEnhanceShine>());
    shine->view_ = view;
    shine->lifetime_.bindTo(*view);
    shine->build(options);
    util::destroyOnRemoval(*view, shine);
    return shine;
}

void FxCardEnhanceShine::build(const Options& options) {
    const auto view = getViewObject();
    const Titles titles = titlesFor(options);
    images_ = {std::string(glowFolder) + "fx_glow04.png", std::string(glowFolder) + "fx_glow03.png",
               std::string(glowFolder) + "fx_glow05.png", titles.lower, titles.upper, titles.blur};
    auto& autohd = qvlib::display::AutoHD::getInstance();
    // The order must match images_, since the two are paired by index: images_[3], the lower
    // title, goes into titleLower. Adding an image means extending both lists.
    ObjectPtr* slots[] = {&parts_.turnRight, &parts_.turnLeft,   &parts_.burst,
                          &parts_.titleLower, &parts_.titleUpper, &parts_.titleBlur};
    for (std::size_t i = 0; i < images_.size(); ++i) *slots[i] = autohd.newImage(view.get(), images_[i]);
    // The halves meet on the centre line.
    if (parts_.titleLower) lowerRestY_ = parts_.titleLower->height() / 2;
    // An upper half 60 high rests at y -30, a lower half 80 high at y 40. The values are kept
    // because start moves the halves away and rest puts them back.
    if (parts_.titleUpper) upperRestY_ = -parts_.titleUpper->height() / 2;
    rest();
}

// Returns to the hidden state that start expects. Scales are left alone because start, flareBlur
// and stop set them before the images show. Missing images are skipped, so this also works when
// the skin lacks some.
void FxCardEnhanceShine::rest() {
    for (const auto& image : {parts_.turnRight, parts_.turnLeft, parts_.burst, parts_.titleLower, parts_.titleUpper,
                              parts_.titleBlur}) {
        if (!image) continue;
        image->isVisible = false;
        image->alpha = 0;
        image->rotation = 0;
    }
    if (parts_.titleLower) parts_.titleLower->y = lowerRestY_;
    if (parts_.titleUpper) parts_.titleUpper->y = upperRestY_;
    const auto view = getViewObject();
    if (view && blocker_) view->removeTouchListener(*blocker_);
    blocker_.reset();
    // This only forgets the ids; stop and exit cancel the animations before they get here.
    turning_.clear();
}

platform::runtime::Lifetime::Id FxCardEnhanceShine::tween(const ObjectPtr& object, double ms,
                                                         std::vector<std::pair<Property, double>> to,
                                                         std::function<void()> onComplete, double delayMs) {
    // Without an object nothing is scheduled, so onComplete does not run either; the result 0
    // stands for no animation.
    if (!object) return 0;
    platform::transition::Params params;
    params.time = ms;
    params.delay = delayMs;
    params.to = std::move(to);
    params.onComplete = std::move(onComplete);
    return lifetime_.to(object, std::move(params));
}

void FxCardEnhanceShine::start(std::function<void()> callback) {
    const auto view = getViewObject();
    if (!view) return;
    callback_ = std::move(callback);
    // A repeated start keeps the listener already in place instead of adding a second one. rest
    // removes it.
    if (!blocker_) {
        blocker_ = view->addTouchListener([](const platform::display::TouchEvent&) { return true; });
    }
    // With an image missing, the callback still comes, but through a zero delay instead of from
    // within start. The glows are still hidden then, so reachedFullSize does not start the
    // turning. The steps below use the images without null tests and rely on this check.
    if (!effect_support::imagesPresent("fx_card_enhance_shine", images_)) {
        lifetime_.performWithDelay(0, *this, &FxCardEnhanceShine::reachedFullSize);
        return;
    }
    for (const auto& glow : {parts_.turnRight, parts_.turnLeft}) {
        glow->isVisible = true;
        glow->alpha = 1;
        glow->xScale = glow->yScale = tiny;
    }
    // The halves start slideDistance beyond their resting places, the lower one below and the
    // upper one above, and slide towards each other. Their alpha is still 0 from rest, so they
    // fade in on the way.
    parts_.titleLower->y = lowerRestY_ + slideDistance;
    parts_.titleUpper->y = upperRestY_ - slideDistance;
    for (const auto& image : {parts_.titleLower, parts_.titleUpper, parts_.titleBlur}) image->isVisible = true;

    tween(parts_.titleLower, 300, {{Property::y, lowerRestY_}, {Property::alpha, 1}});
    tween(parts_.titleUpper, 300, {{Property::y, upperRestY_}, {Property::alpha, 1}});
    // The fade-out begins at 500 ms, after the fade-in has ended at 300 ms, so the two never drive
    // alpha at once. The title is gone at about 1500 ms.
    tween(parts_.titleLower, 1000, {{Property::alpha, 0}}, [this] { hide(parts_.titleLower); }, 500);
    tween(parts_.titleUpper, 1000, {{Property::alpha, 0}}, [this] { hide(parts_.titleUpper); }, 500);
    // The glows grow from 200 to 1000 ms, which is when the callback comes; the blur flares from
    // 300 to 700 ms.
    lifetime_.performWithDelay(200, *this, &FxCardEnhanceShine::growGlows);
    lifetime_.performWithDelay(300, *this, &FxCardEnhanceShine::flareBlur);
}

void FxCardEnhanceShine::growGlows() {
    const double scale = glowFullScale;
    tween(
        parts_.turnRight, 800,
        {{Property::xScale, scale}, {Property::yScale, scale}, {Property::rotation, parts_.turnRight->rotation + 90}});
    // Both glows take 800 ms, and only this one reports completion, so reachedFullSize runs once.
    tween(parts_.turnLeft, 800,
          {{Property::xScale, scale}, {Property::yScale, scale}, {Property::rotation, parts_.turnLeft->rotation - 90}},
          [this] { reachedFullSize(); });
}

void FxCardEnhanceShine::flareBlur() {
    // start made the blur visible at alpha 0. It now grows from 0.5 to 1 while brightening to 0.7,
    // then to 2 while fading out.
    parts_.titleBlur->xScale = parts_.titleBlur->yScale = 0.5;
    tween(parts_.titleBlur, 200, {{Property::alpha, 0.7}, {Property::xScale, 1}, {Property::yScale, 1}}, [this] {
        tween(parts_.titleBlur, 200, {{Property::alpha, 0}, {Property::xScale, 2}, {Property::yScale, 2}},
              [this] { hide(parts_.titleBlur); });
    });
}

void FxCardEnhanceShine::reachedFullSize() {
    // The member is emptied before the call, so a callback runs once at most and may itself set a
    // new one.
    if (const auto callback = std::exchange(callback_, nullptr)) callback();
    // Tested after the callback, so an exit called from inside it, which hides the glows, also
    // prevents the turning.
    if (parts_.turnRight && parts_.turnRight->isVisible) turnGlows();
}

void FxCardEnhanceShine::turnGlows() {
    // Each lap adds a full turn to the current angle: after growGlows the right glow goes from 90
    // to 450, then to 810. The left one mirrors this, and its completion starts the next lap and
    // replaces the stored ids.
    turning_ = {tween(parts_.turnRight, turnMs, {{Property::rotation, parts_.turnRight->rotation + 360}}),
                tween(parts_.turnLeft, turnMs, {{Property::rotation, parts_.turnLeft->rotation - 360}},
                      [this] { turnGlows(); })};
}

void FxCardEnhanceShine::stop() {
    // The lap must end first: it would otherwise compete with the shrinking below for the
    // rotation, and its completion would start another lap.
    for (const auto id : turning_) lifetime_.cancel(id);
    turning_.clear();
    const auto view = getViewObject();
    if (!view || !parts_.burst) return;
    view->toFront();
    parts_.burst->isVisible = true;
    parts_.burst->alpha = 1;
    parts_.burst->xScale = parts_.burst->yScale = 8;
    // The signs keep each glow turning the way it already went while it shrinks.
    for (const auto& [glow, turn] : {std::pair{parts_.turnRight, 90.0}, std::pair{parts_.turnLeft, -90.0}}) {
        if (!glow) continue;
        tween(glow, 400, {{Property::alpha, 0}, {Property::xScale, tiny}, {Property::yScale, tiny},
                          {Property::rotation, glow->rotation + turn}},
              [glow = std::weak_ptr(glow)] { if (const auto g = glow.lock()) g->isVisible = false; });
    }
    // At 500 ms the burst outlasts the glows' 400 ms, so rest resets angles and touch blocking
    // only after they have vanished.
    tween(parts_.burst, 500, {{Property::alpha, 0}, {Property::xScale, tiny}, {Property::yScale, tiny}}, [this] {
        parts_.burst->isVisible = false;
        rest();
    });
}

void FxCardEnhanceShine::exit() {
    // Cancelling comes first so that no pending step can show an image again after rest. A
    // callback still waiting is dropped without being called.
    lifetime_.cancelAll();
    callback_ = nullptr;
    rest();
    effect_support::logger().debug("fx_card_enhance_shine: exit");
}

}  // namespace ui::effects
