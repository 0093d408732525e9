/*
 * Drives three tweens on one container: a spin for each ring and a pop whose id serves both the
 * appearance and the shrinking. start cancels whatever pop_ holds, so it can reverse a stop that
 * is under way. stop leaves the spins running until the shrink completes; shrunk then hides the
 * container and exit cancels all three.
 */
#include "ui/effects/fx_loading_shop.h"

#include "platform/display/stage.h"
#include "qvlib/display/autohd.h"
#include "ui/common/screenhelper.h"
#include "util/util.h"

namespace ui::effects {

namespace {

using platform::display::Group;
using platform::transition::Property;

constexpr double popInScale = 0.5;
constexpr double shrunkScale = 0.001;

}  // namespace

std::shared_ptr<FxLoadingShop> FxLoadingShop::create(const Options& options) {
    const auto view = Group::create(options.parent.get());
    // With no parent the group is put into the stage root by hand.
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    auto effect = view->own(std::make_shared<FxLoadingShop>());
    effect->view_ = view;
    effect->lifetime_.bindTo(*view);
    // build reads the container through view_, so view_ must be set before this call.
    effect->build(options);
    util::destroyOnRemoval(*view, effect);
    return effect;
}

void FxLoadingShop::build(const Options& options) {
    const auto view = getViewObject();
    if (options.layout.is_string()) common::screenhelper::placeAt(*view, options.layout.get<std::string>());
    view->isVisible = false;
    view->alpha = 0;
    auto& images = qvlib::display::AutoHD::getInstance();
    ringA_ = images.newImage(view.get(), ringAImage);
    ringB_ = images.newImage(view.get(), ringBImage);
    gem_ = images.newImage(view.get(), gemImage);
    for (const auto& ring : {ringA_, ringB_}) ring->xScale = ring->yScale = ringScale;
}

// The handle and the follow-up are member pointers, so one body serves both rings: spinA passes
// its own id and itself, and is called again after each turn.
void FxLoadingShop::spin(const platform::display::ObjectPtr& ring, Id FxLoadingShop::*handle, double turn,
                         void (FxLoadingShop::*again)()) {
    if (lifetime_.holds(this->*handle)) return;
    // The target angle is absolute. A ring left at 360 would have nowhere to turn on the next
    // round, so each turn begins from 0.
    ring->rotation = 0;
    platform::transition::Params params;
    params.time = spinMs;
    params.to = {{Property::rotation, turn}};
    params.onComplete = lifetime_.guard([this, handle, again] {
        // Cleared before the restart, so the check at the top of spin tests 0 and not the finished
        // tween's id.
        this->*handle = 0;
        (this->*again)();
    });
    this->*handle = lifetime_.to(ring, std::move(params));
}

void FxLoadingShop::start() {
    const auto view = getViewObject();
    if (!view) return;
    view->toFront();
    view->isVisible = true;
    view->alpha = 0;
    view->xScale = view->yScale = popInScale;
    // A shrink still running must go, or its completion would hide the sign and stop the spins in
    // the middle of the new showing.
    lifetime_.cancel(pop_);
    platform::transition::Params params;
    params.time = popInMs;
    params.easing = platform::transition::easing::outQuad;
    params.to = {{Property::alpha, 1}, {Property::xScale, 1}, {Property::yScale, 1}};
    pop_ = lifetime_.to(view, std::move(params));
    spinA();
    spinB();
}

void FxLoadingShop::stop() {
    const auto view = getViewObject();
    if (!view) return;
    lifetime_.cancel(pop_);
    platform::transition::Params params;
    params.time = shrinkMs;
    params.easing = platform::transition::easing::outQuad;
    params.to = {{Property::alpha, 0}, {Property::xScale, shrunkScale}, {Property::yScale, shrunkScale}};
    params.onComplete = lifetime_.guard([this] { shrunk(); });
    pop_ = lifetime_.to(view, std::move(params));
}

void FxLoadingShop::shrunk() {
    if (const auto view = getViewObject()) view->isVisible = false;
    exit();
}

void FxLoadingShop::exit() {
    // The ids are zeroed too, so a later start sets up fresh spins from angle 0.
    for (auto* handle : {&spinA_, &spinB_, &pop_}) {
        lifetime_.cancel(*handle);
        *handle = 0;
    }
}

}  // namespace ui::effects
