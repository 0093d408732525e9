/*
 * Assembles the ornaments and label once, in `create`, and afterwards only starts and stops the
 * sparkle player. The view owns the decoration and a removal hook on it ends the sparkles, so a
 * running player does not outlast the view. `update` has nothing to do here, as the text is fixed
 * at creation.
 */
#include "ui/components/comp_card_decoration.h"

#include <algorithm>

#include "util/util.h"

namespace ui::components {

namespace {

// The object's box in its parent's coordinates.
platform::display::Bounds boxInParent(const platform::display::DisplayObject& object) {
    // Two opposite corners are enough as long as the object is only moved, scaled or mirrored.
    // Mirroring swaps the corners, which the min and max put back in order.
    const auto local = object.localBounds();
    const auto transform = object.localTransform();
    const auto a = transform.apply({local.xMin, local.yMin});
    const auto b = transform.apply({local.xMax, local.yMax});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

std::shared_ptr<CompCardDecoration> CompCardDecoration::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout);
    if (!view) return nullptr;
    const auto decoration = view->own(std::make_shared<CompCardDecoration>());
    decoration->view_ = view;
    decoration->build(view, options.txt);
    // The hook holds a weak pointer, so it does not itself keep the decoration alive.
    view->addRemovalHook([weak = std::weak_ptr(decoration)] {
        if (const auto self = weak.lock()) self->exit();
    });
    return decoration;
}

// The side ornaments hang from the top ornament's bottom edge, flush with its outer edges.
void CompCardDecoration::build(const pellux::widgets::WidgetPtr& view, const std::string& txt) {
    const auto top = card_parts::container(view, "cardDeco.largeDeco", std::string(topOrnament));
    if (!top) return;
    const auto topBox = boxInParent(*top);
    for (const bool right : {true, false}) {
        const auto side = card_parts::container(view, "default.center", std::string(right ? rightOrnament : leftOrnament));
        if (!side) continue;
        const auto box = boxInParent(*side);
        // Both moves are differences between boxes in the same parent. With the top's yMax at 40
        // and the side's yMin at -60, y grows by 100 and the side's upper edge lands on 40.
        side->y += topBox.yMax - box.yMin;
        side->x += right ? topBox.xMax - box.xMax : topBox.xMin - box.xMin;
    }
    label_ = card_parts::label(top, "cardDeco.largeDecoLbl", "cardDeko", {{"txt", txt}});
}

void CompCardDecoration::startSparkles() {
    const auto view = view_.lock();
    if (!view || sparkles_.lock()) return;
    // The plain path serves as the source when the lookup yields none.
    const auto player = CompAnimPlayer::create(
        {{"layout", "default.center"}, {"anim_src", util::getAnimationSrc(std::string(sparkles)).value_or(sparkles)}},
        view.get());
    if (!player) return;
    player->getViewObject()->y = sparklesY;
    player->load();
    player->start(nullptr, {}, true);
    sparkles_ = player;
}

void CompCardDecoration::stopSparkles() {
    if (const auto player = sparkles_.lock()) {
        // The player is stopped before its view is taken away, and the reset below lets
        // `startSparkles` build a new one. Without a live player this does nothing but the reset.
        player->exit();
        player->getViewObject()->removeSelf();
    }
    sparkles_.reset();
}

}  // namespace ui::components
