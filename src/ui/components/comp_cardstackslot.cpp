/*
 * Keeps a pile of card widgets in `stack_`, the last one being the top, and fans them out by a
 * fixed step per position. Only the top card is offered to the lift, and it stays in the pile
 * while it is dragged: a cancelled drag glides it back, a successful one pops it. A drop grows the
 * pile until it is full and never gives a card in return. `setCard`, a drop and a successful drag
 * out send `cardStackChanged`; `removeCardFromSlot` and `cleanupStack` send nothing.
 */
#include "ui/components/comp_cardstackslot.h"

#include <algorithm>
#include <utility>

#include "game/widgetmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"

namespace ui::components {

namespace {

using platform::transition::Property;

}  // namespace

std::shared_ptr<CompCardstackslot> CompCardstackslot::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout,
                                            options.withoutBackground ? std::nullopt : std::optional<std::string>(slotImage));
    if (!view) return nullptr;
    auto handle = view->own(std::make_shared<CompCardstackslot>());
    // Set before `build`, whose closures copy it. They hold the slot weakly because the slot
    // itself owns the container and the lift that keep them.
    handle->self_ = handle;
    handle->view_ = view;
    handle->build(options);
    return handle;
}

void CompCardstackslot::build(const Options& options) {
    const auto view = getViewObject();
    lifetime_.bindTo(*view);
    snaps_.bindTo(*view);
    view->eventid = options.eventid;
    layout_ = options.layout;
    dnd_ = !options.nodnd;
    if (options.tutorialId.is_string()) game::WidgetManager::getInstance().registerWidget(options.tutorialId.get<std::string>(), view);
    if (!options.helpId.is_null()) view->setWidgetId(game::WidgetManager::helpKind, options.helpId);
    buildContainer();
    lift_.attach({.view = view,
                  .layout = options.layout,
                  .container = container_,
                  .watches = [] { return true; },
                  .liftable = [weak = self_] {
                      // `watches` always agrees, so the decision falls here: null means that there
                      // is no card to lift.
                      const auto self = weak.lock();
                      return self ? self->liftable() : nullptr;
                  }});
    view->_quorvel_remove = [weak = self_] {
        if (const auto self = weak.lock()) self->destroy();
    };
}

void CompCardstackslot::buildContainer() {
    container_ = std::make_shared<common::DropContainer>();
    container_->view = view_;
    container_->eventid = getViewObject()->eventid;
    container_->getType = [] { return std::string("cardstackslot"); };
    container_->getContentQuad = [weak = view_] {
        const auto view = weak.lock();
        return view ? common::quadOf(view->getContentQuad()) : common::ContentQuad{};
    };
    container_->acceptsDropable = [weak = self_](const common::DragItemPtr& item, const common::DropContainer&) {
        const auto self = weak.lock();
        return self ? self->acceptsDropable(item) : common::Acceptance{};
    };
    container_->onDragOver = [weak = self_](const common::DragOver& over) {
        if (const auto self = weak.lock()) self->lift_.onDragOver(over);
    };
    container_->onDropedItem = [weak = self_](const common::DragItemPtr& item) -> common::DragItemPtr {
        const auto self = weak.lock();
        return self ? self->onDropedItem(item) : nullptr;
    };
    // A refusal reason given to the stack as the source is not shown.
    container_->dragCancelled = [weak = self_](const common::DragItemPtr& item, const Value&) {
        if (const auto self = weak.lock()) self->dragCancelled(item);
    };
    container_->dragSucceeded = [weak = self_](const common::DragItemPtr& item, const common::DragItemPtr& replacement) {
        if (const auto self = weak.lock()) self->dragSucceeded(item, replacement);
    };
}

// --- the pile ---

platform::display::Point CompCardstackslot::restPlace(std::size_t position) {
    // Positions count from 1: the first card lies at the origin, the third two steps away at (2 *
    // fanX, 2 * fanY). Position 0 is caught because subtracting 1 from an unsigned 0 would wrap to
    // a huge number.
    const double steps = position > 0 ? static_cast<double>(position - 1) : 0;
    return {steps * fanX, steps * fanY};
}

void CompCardstackslot::setCard(const Card& card, bool snap) {
    // A null card is ignored: it neither empties the pile nor sends an event.
    if (!card) return;
    putCard(card);
    if (snap) {
        snapCardToPosition();
    } else if (const auto cardView = card->getViewObject()) {
        const Value entry = pellux::layouts::LayoutManager::getInstance().getLayout(layout_);
        cardView->x = 0;
        cardView->y = 0;
        cardView->xScale = restScale * qvlib::numberOr(qvlib::member(entry, "imgxscale"), 1);
        cardView->yScale = restScale * qvlib::numberOr(qvlib::member(entry, "imgyscale"), 1);
    }
    emitChanged();
}

void CompCardstackslot::putCard(const Card& card) {
    // The card goes on top without a check of the capacity; that limit is applied in
    // `acceptsDropable` alone. Position and scale are left to the caller.
    stack_.push_back(card);
    const auto view = getViewObject();
    const auto cardView = card->getViewObject();
    if (view && cardView) cardView->changeParent(view);
    card->update();
}

void CompCardstackslot::snapCardToPosition() { glideToTop(getTopCard()); }

// The card glides to the rest place of the top position.
void CompCardstackslot::glideToTop(const Card& card) {
    const auto cardView = card ? card->getViewObject() : nullptr;
    if (!cardView) return;
    // The place comes from the size of the pile, so the card must already be in it: as the fourth
    // of four cards it glides to position 4, three steps from the origin.
    const auto place = restPlace(stack_.size());
    platform::transition::Params tween;
    tween.time = snapMs;
    tween.to = {{Property::x, place.x},          {Property::y, place.y},        {Property::xScale, restScale},
                {Property::yScale, restScale}, {Property::rotation, 0}, {Property::alpha, 1}};
    snaps_.to(cardView, std::move(tween));
}

void CompCardstackslot::applyClickRule() {
    // Needed after a change of the top card, so that a card now covered stops sending clicks and a
    // card uncovered starts.
    for (const auto& card : stack_) card->setEmitClickEvent(card == stack_.back());
}

void CompCardstackslot::removeCardFromSlot(const std::string& cardId) {
    const auto found = std::find_if(stack_.begin(), stack_.end(), [&](const Card& card) {
        const auto& data = card->getCardData();
        return data && qvlib::stringField(*data, "id") == cardId;
    });
    if (found == stack_.end()) return;
    // Copied before the erase, which invalidates `found` and drops the pile's own reference. If
    // several cards share the id, only the lowest one goes.
    const Card removed = *found;
    stack_.erase(found);
    if (const auto cardView = removed->getViewObject()) cardView->removeSelf();
    // The cards above the gap move down one place, without a glide. With the second of three
    // removed, the third is now at index 1 and takes position 2, one step from the origin.
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        const auto cardView = stack_[i]->getViewObject();
        if (!cardView) continue;
        const auto place = restPlace(i + 1);
        cardView->x = place.x;
        cardView->y = place.y;
    }
    applyClickRule();
}

void CompCardstackslot::cleanupStack() {
    // The pile is emptied before the widgets go, so code that runs during their removal finds no
    // half-removed pile.
    const Stack cards = std::exchange(stack_, {});
    for (const auto& card : cards)
        if (const auto cardView = card->getViewObject()) cardView->removeSelf();
}

void CompCardstackslot::update(const Update& params) {
    // An absent or unchanged value ends here, so the registration is touched only on a real
    // change.
    if (!params.nodnd || dnd_ == !*params.nodnd) return;
    dnd_ = !*params.nodnd;
    lift_.setRegistered(dnd_);
}

// --- acceptance ---

common::Acceptance CompCardstackslot::acceptsDropable(const common::DragItemPtr& item) const {
    if (!item || !item->getDragNDropType || item->getDragNDropType() != "card") return {};
    // The last card accepted is the one that brings the pile to exactly `capacity`; after that the
    // refusal carries a text and the slot picture.
    if (stack_.size() < capacity) return {true, Value()};
    return {false, {{"text", _T(fullText)}, {"img", slotImage}}};
}

// --- drag and drop ---

// The top card, while it has card data and drag and drop is on.
CompCardstackslot::Card CompCardstackslot::liftable() const {
    const auto top = getTopCard();
    return dnd_ && top && top->getCardData() ? top : nullptr;
}

common::DragItemPtr CompCardstackslot::onDropedItem(const common::DragItemPtr& item) {
    // The card is pushed first, because the click rule and the glide both work on the new top.
    // Null is returned since nothing was replaced, and the event is sent even if the item yields
    // no card.
    if (const auto card = CompCardV3::fromDragItem(item)) putCard(card);
    applyClickRule();
    emitChanged();
    snapCardToPosition();
    return nullptr;
}

void CompCardstackslot::dragCancelled(const common::DragItemPtr& item) {
    const auto card = CompCardV3::fromDragItem(item);
    const auto cardView = card ? card->getViewObject() : nullptr;
    if (!cardView) return;
    // Drawn in front again, because the card glides to the top position and must cover the others
    // there.
    cardView->toFront();
    glideToTop(card);
}

void CompCardstackslot::dragSucceeded(const common::DragItemPtr&, const common::DragItemPtr& replacement) {
    if (const auto view = getViewObject()) view->toFront();
    // The lifted card was the top one, so the last entry is popped; the test is needed because
    // popping an empty vector is undefined. With three cards the pile shrinks to two, and a
    // replacement makes it three again and glides to position 3.
    if (!stack_.empty()) stack_.pop_back();
    if (const auto back = CompCardV3::fromDragItem(replacement)) {
        putCard(back);
        snapCardToPosition();
    }
    applyClickRule();
    emitChanged();
}

void CompCardstackslot::emitChanged() { emit("cardStackChanged", {{"name", "cardStackChanged"}}); }

// --- lifecycle ---

void CompCardstackslot::enter() {
    if (entered_) return;
    entered_ = true;
    lift_.listen(dnd_);
    for (const auto& card : stack_) card->enter();
}

void CompCardstackslot::exit() {
    if (!entered_) return;
    snaps_.cancelAll();
    lift_.stop();
    for (const auto& card : stack_) card->exit();
    entered_ = false;
}

void CompCardstackslot::destroy() {
    // The pile is emptied before its cards are destroyed, so `exit` finds none left to call.
    for (const auto& card : std::exchange(stack_, {})) card->destroy();
    slotId_.reset();
    exit();
}

}  // namespace ui::components
