/*
 * Ties a card widget's tap event to at most one open viewer. wire stores the options and
 * subscribes, a tap leads to open, and the viewer's own closing report leads back to close.
 */
#include "ui/components/card_viewer_on_tap.h"

#include "ui/components/comp_cardfullscreen_v3.h"
#include "util/util.h"

namespace ui::components {

void CardViewerOnTap::wire(const std::shared_ptr<CompCardV3>& card, Options options) {
    if (!card) return;
    parent_ = options.parent;
    hasParent_ = options.parent != nullptr;
    cardPiece_ = options.cardPiece;
    // Both are held weakly, so the subscription keeps neither the card nor this object alive.
    listener_.setHandler("cardClickedHandler", [weak = weak_from_this(), weakCard = std::weak_ptr(card)](
                                                   qvlib::EventDispatcher&, const Value&) {
        const auto self = weak.lock();
        const auto tapped = weakCard.lock();
        if (self && tapped) self->open(tapped);
    });
    listener_.subscribeTo(*card, "cardClicked");
}

void CardViewerOnTap::close() {
    if (const auto open = viewer_.lock()) util::safeRemoveObject(open->getViewObject());
    viewer_.reset();
}

void CardViewerOnTap::open(const std::shared_ptr<CompCardV3>& card) {
    const auto parent = parent_.lock();
    // hasParent_ tells a parent that has since gone, where nothing opens, from one never given,
    // where the viewer opens without it.
    if (hasParent_ && !parent) return;
    close();
    FullCardParams params;
    params.options.parent = parent;
    params.options.cardPiece = cardPiece_;
    params.options.onlyZoomButton = true;
    viewer_ = createFullCardWithDefaultScaleBehaviour(params, card->getCardData(), card, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->close();
    });
}

}  // namespace ui::components
