#include "ui/components/comp_cardstackslot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/widgetmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"

namespace ui::components {

namespace {

using platform::display::TouchPhase;
using platform::transition::Property;

constexpr double glowWidthMargin = 15;
constexpr double glowHeightMargin = 18;

double nowMs() { return platform::runtime::Runtime::getInstance().getTimer(); }

}  // namespace

std::shared_ptr<CompCardstackslot> CompCardstackslot::create(const Options& options) {
    const auto view = card_parts::container(options.parent, options.layout,
                                            options.withoutBackground ? std::nullopt : std::optional<std::string>(slotImage));
    if (!view) return nullptr;
    auto handle = view->own(std::make_shared<CompCardstackslot>());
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
    const auto size = card_parts::layoutSize(options.layout);
    glow_ = effects::FxCardGlow::createBlue({view, size.width + glowWidthMargin, size.height + glowHeightMargin});
    if (glow_) glow_->getViewObject()->toBack();
    buildContainer();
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
        if (const auto self = weak.lock()) self->onDragOver(over);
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
    const double steps = position > 0 ? static_cast<double>(position - 1) : 0;
    return {steps * fanX, steps * fanY};
}

void CompCardstackslot::setCard(const Card& card, bool snap) {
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
    stack_.push_back(card);
    const auto view = getViewObject();
    const auto cardView = card->getViewObject();
    if (view && cardView) cardView->changeParent(view);
    card->update();
}

void CompCardstackslot::snapCardToPosition() {
    const auto top = getTopCard();
    const auto cardView = top ? top->getViewObject() : nullptr;
    if (!cardView) return;
    const auto place = restPlace(stack_.size());
    platform::transition::Params tween;
    tween.time = snapMs;
    tween.to = {{Property::x, place.x},          {Property::y, place.y},        {Property::xScale, restScale},
                {Property::yScale, restScale}, {Property::rotation, 0}, {Property::alpha, 1}};
    snaps_.to(cardView, std::move(tween));
}

void CompCardstackslot::applyClickRule() {
    for (const auto& card : stack_) card->setEmitClickEvent(card == stack_.back());
}

void CompCardstackslot::removeCardFromSlot(const std::string& cardId) {
    const auto found = std::find_if(stack_.begin(), stack_.end(), [&](const Card& card) {
        const auto& data = card->getCardData();
        return data && qvlib::stringField(*data, "id") == cardId;
    });
    if (found == stack_.end()) return;
    const Card removed = *found;
    stack_.erase(found);
    if (const auto cardView = removed->getViewObject()) cardView->removeSelf();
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
    const Stack cards = std::exchange(stack_, {});
    for (const auto& card : cards)
        if (const auto cardView = card->getViewObject()) cardView->removeSelf();
}

void CompCardstackslot::update(const Update& params) {
    if (!params.nodnd || dnd_ == !*params.nodnd) return;
    dnd_ = !*params.nodnd;
    registerWithManager(dnd_);
}

// --- acceptance ---

common::Acceptance CompCardstackslot::acceptsDropable(const common::DragItemPtr& item) const {
    if (!item || !item->getDragNDropType || item->getDragNDropType() != "card") return {};
    if (stack_.size() < capacity) return {true, Value()};
    return {false, {{"text", _T(fullText)}, {"img", slotImage}}};
}

// --- drag and drop ---

void CompCardstackslot::registerWithManager(bool on) {
    if (!entered_) return;
    registration_.set(container_, on);
}

bool CompCardstackslot::onTouch(const platform::display::TouchEvent& event) {
    if (event.phase != TouchPhase::began) return false;
    endTouch();
    touch_ = Touch{event.id, {event.x, event.y}, nowMs()};
    // The top card takes the tap itself, so the rest of the touch is watched from the input.
    touchObserver_ = lifetime_.hold([id = platform::input::Input::getInstance().addTouchObserver(
                                         [weak = self_](const platform::display::TouchEvent& moved) {
                                             if (const auto self = weak.lock()) self->watchTouch(moved);
                                         })] { platform::input::Input::getInstance().removeTouchObserver(id); });
    return false;
}

void CompCardstackslot::watchTouch(const platform::display::TouchEvent& event) {
    if (!touch_ || event.id != touch_->id) return;
    switch (event.phase) {
        case TouchPhase::moved: {
            const auto top = getTopCard();
            if (!dnd_ || !top || !top->getCardData()) return;
            const double moved = std::hypot(event.x - touch_->start.x, event.y - touch_->start.y);
            if (moved >= liftDistance || nowMs() - touch_->startMs >= liftMs) lift(event.y);
            break;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // The manager ends a running drag; the stack only forgets the touch.
            endTouch();
            break;
        case TouchPhase::began:
            break;
    }
}

void CompCardstackslot::lift(double touchY) {
    if (!touch_ || touch_->lifting) return;
    const auto manager = registration_.manager();
    const auto view = getViewObject();
    if (!manager || !view) return;
    const double stackY = view->localToContent({0, 0}).y;
    const common::LiftTarget target{0, -liftRise - (stackY - touchY), liftScale, liftRotation};
    manager->startDragging(container_, getTopCard()->asDragItem(), false, target);
    if (!manager->isDragNDropActive()) return;
    touch_->lifting = true;
    platform::display::Stage::getInstance().setFocus(manager->getViewObject(), touch_->id);
    if (!touch_->takeSoundPlayed) {
        touch_->takeSoundPlayed = true;
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_take");
    }
}

void CompCardstackslot::endTouch() {
    if (touchObserver_) lifetime_.cancel(*std::exchange(touchObserver_, std::nullopt));
    touch_.reset();
}

void CompCardstackslot::onDragOver(const common::DragOver& over) {
    if (over.over) {
        if (const auto view = getViewObject()) view->toFront();
        if (hovered_) hovered_->stopGlow();
        hovered_ = CompCardV3::fromDragItem(over.item);
        if (hovered_) hovered_->startGlow();
        if (glow_) glow_->startGlowPulse();
        return;
    }
    if (glow_) glow_->stopGlowPulse();
    if (hovered_) hovered_->stopGlow();
    hovered_ = nullptr;
}

common::DragItemPtr CompCardstackslot::onDropedItem(const common::DragItemPtr& item) {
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
    cardView->toFront();
    const auto place = restPlace(stack_.size());
    platform::transition::Params tween;
    tween.time = snapMs;
    tween.to = {{Property::x, place.x},          {Property::y, place.y},        {Property::xScale, restScale},
                {Property::yScale, restScale}, {Property::rotation, 0}, {Property::alpha, 1}};
    snaps_.to(cardView, std::move(tween));
}

void CompCardstackslot::dragSucceeded(const common::DragItemPtr&, const common::DragItemPtr& replacement) {
    if (const auto view = getViewObject()) view->toFront();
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
    registerWithManager(dnd_);
    if (const auto view = getViewObject(); view && !touchListener_)
        touchListener_ = view->addTouchListener([weak = self_](const platform::display::TouchEvent& event) {
            const auto self = weak.lock();
            return self && self->onTouch(event);
        });
    for (const auto& card : stack_) card->enter();
}

void CompCardstackslot::exit() {
    if (!entered_) return;
    snaps_.cancelAll();
    endTouch();
    if (registration_.isOn()) {
        registerWithManager(false);
        if (const auto manager = registration_.manager()) manager->cleanup();
    }
    if (const auto view = getViewObject(); view && touchListener_) view->removeTouchListener(*touchListener_);
    touchListener_.reset();
    for (const auto& card : stack_) card->exit();
    entered_ = false;
}

void CompCardstackslot::destroy() {
    for (const auto& card : std::exchange(stack_, {})) card->destroy();
    slotId_.reset();
    exit();
}

}  // namespace ui::components
