/*
 * Moves two layers by elapsed time rather than by frame count, so their speed doesn't depend on
 * the frame rate. enter rewinds both and registers one per-frame listener; frame measures the time
 * since the previous frame and passes it to each layer's scroll. exit drops the listener and
 * leaves the layers where they stand.
 */
#include "ui/effects/fx_sidescroller.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "ui/common/screenhelper.h"
#include "ui/effects/effect_support.h"
#include "util/eachframe.h"
#include "util/util.h"

namespace ui::effects {

namespace {
using platform::display::Group;
}  // namespace

std::shared_ptr<FxSideScroller> FxSideScroller::create(const Options& options) {
    const auto view = Group::create(options.parent.get());
    if (!options.parent) platform::display::Stage::getInstance().root().insert(view);
    if (options.layout.is_string()) common::screenhelper::placeAt(*view, options.layout.get<std::string>());
    auto scroller = view->own(std::make_shared<FxSideScroller>());
    scroller->view_ = view;
    scroller->lifetime_.bindTo(*view);
    if (options.speed < 0 || options.speedFront < 0)
        effect_support::logger().warn("fx_sidescroller: scrolls only to the left; a negative speed stands still");
    // Negative speeds are raised to 0, because scroll wraps only at the left end.
    scroller->back_ = makeLayer(*view, options.img, std::max(options.speed, 0.0));
    scroller->front_ = makeLayer(*view, options.imgFront, std::max(options.speedFront, 0.0));
    util::destroyOnRemoval(*view, scroller);
    return scroller;
}

FxSideScroller::Layer FxSideScroller::makeLayer(Group& view, const std::string& image, double speed) {
    Layer layer;
    layer.group = Group::create(&view);
    layer.speed = speed;
    auto& images = qvlib::display::AutoHD::getInstance();
    const auto first = images.newImage(layer.group.get(), image);
    layer.width = first->contentWidth();
    const auto second = images.newImage(layer.group.get(), image);
    // The second copy starts where the first ends and fills the space the first leaves as it moves
    // out.
    second->x = layer.width;
    return layer;
}

void FxSideScroller::enter() {
    for (auto* layer : {&back_, &front_}) {
        layer->group->x = 0;
        layer->offset = 0;
    }
    // Forgets the last frame's time, so the pause between exit and enter isn't scrolled in one
    // leap.
    lastFrameMs_.reset();
    // A second enter without an exit rewinds the layers but keeps the listener already running.
    if (!lifetime_.holds(frameListener_)) frameListener_ = util::eachFrame(lifetime_, [this] { frame(); });
}

void FxSideScroller::exit() {
    lifetime_.cancel(frameListener_);
    frameListener_ = 0;
}

void FxSideScroller::frame() {
    const double now = platform::runtime::Runtime::getInstance().getTimer();
    // On the first frame there is no earlier time, so elapsed is 0 and nothing moves.
    const double elapsed = now - lastFrameMs_.value_or(now);
    lastFrameMs_ = now;
    back_.scroll(elapsed);
    front_.scroll(elapsed);
}

void FxSideScroller::Layer::scroll(double elapsedMs) {
    const double step = elapsedMs * speed;
    group->x -= step;
    offset -= step;
    // Adding the width instead of returning to 0 keeps the overshoot: with width 100, an offset of
    // -103 becomes -3, just where the second copy stood.
    if (width > 0 && offset < -width) {
        group->x += width;
        offset += width;
    }
}

}  // namespace ui::effects
