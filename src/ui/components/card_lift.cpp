/*
 * Turns a touch on a holder's view into a drag of its card, and shows glows while a dragged card
 * is over the holder. attach must come first, as it stores the holder and view the rest relies on;
 * listen and stop then bracket the time in which touches count. Within it, onTouch starts a record
 * of one finger, watchTouch follows that finger through an input observer, and lift hands the card
 * to the controller once the move is far or late enough. endTouch drops record and observer
 * together.
 */
#include "ui/components/card_lift.h"

#include <cmath>
#include <utility>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/audio/audioengine.h"
#include "ui/components/card_decoration.h"

namespace ui::components {

namespace {

using platform::display::TouchPhase;

constexpr double glowWidthMargin = 15;
constexpr double glowHeightMargin = 18;

double nowMs() { return platform::runtime::Runtime::getInstance().getTimer(); }

}  // namespace

void CardLift::attach(Holder holder) {
    view_ = holder.view;
    holder_ = std::move(holder);
    // The holder's view owns the holder: only a weak hold on it here.
    holder_.view.reset();
    const auto view = view_.lock();
    if (!view) return;
    lifetime_.bindTo(*view);
    const auto size = card_parts::layoutSize(holder_.layout);
    glow_ = effects::FxCardGlow::createBlue({view, size.width + glowWidthMargin, size.height + glowHeightMargin});
    if (glow_) glow_->getViewObject()->toBack();
}

void CardLift::listen(bool dropsOn) {
    if (listening_) return;
    // Set before setRegistered, which does nothing while this flag is false.
    listening_ = true;
    setRegistered(dropsOn);
    const auto view = view_.lock();
    if (!view || touchListener_) return;
    touchListener_ = view->addTouchListener(
        [touched = lifetime_.guard([this](const platform::display::TouchEvent& event) { onTouch(event); })](
            const platform::display::TouchEvent& event) {
            touched(event);
            return false;
        });
}

void CardLift::setRegistered(bool on) {
    if (listening_) registration_.set(holder_.container, on);
}

void CardLift::stop() {
    if (!listening_) return;
    // The touch goes first, so no late move can start a new drag while the container is being
    // unregistered.
    endTouch();
    if (registration_.isOn()) {
        registration_.set(holder_.container, false);
        if (const auto manager = registration_.manager()) manager->cleanup();
    }
    if (const auto view = view_.lock(); view && touchListener_) view->removeTouchListener(*touchListener_);
    touchListener_.reset();
    listening_ = false;
}

void CardLift::onTouch(const platform::display::TouchEvent& event) {
    if (event.phase != TouchPhase::began || !(holder_.watches && holder_.watches())) return;
    // A new touch replaces the one being watched; there is one record and one observer at a time.
    endTouch();
    touch_ = Touch{event.id, {event.x, event.y}, nowMs()};
    touchObserver_ = lifetime_.hold([id = platform::input::Input::getInstance().addTouchObserver(
                                         lifetime_.guard([this](const platform::display::TouchEvent& moved) { watchTouch(moved); }))] {
        platform::input::Input::getInstance().removeTouchObserver(id);
    });
}

void CardLift::watchTouch(const platform::display::TouchEvent& event) {
    if (!touch_ || event.id != touch_->id) return;
    switch (event.phase) {
        case TouchPhase::moved:
            // A move of 3 across and 4 down is 5 points and lifts only from 150 ms on; 6 and 8
            // make 10 and lift at once. A finger that stays still never lifts, as time is checked
            // only on a move.
            if (liftsAt(std::hypot(event.x - touch_->start.x, event.y - touch_->start.y), nowMs() - touch_->startMs)) lift(event.y);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // The controller ends a running drag; the holder only forgets the touch.
            endTouch();
            break;
        case TouchPhase::began:
            break;
    }
}

void CardLift::lift(double touchY) {
    if (!touch_ || touch_->lifting) return;
    const auto card = holder_.liftable ? holder_.liftable() : nullptr;
    const auto manager = registration_.manager();
    const auto view = view_.lock();
    if (!card || !manager || !view) return;
    if (holder_.beforeLift) holder_.beforeLift();
    const double holderY = view->localToContent({0, 0}).y;
    // The y offset is counted from the holder's origin. With the holder at 400 and the finger at
    // 420 it is -25 - (400 - 420) = -5, so 395, which is 25 above the finger.
    const common::LiftTarget target{0, -liftRise - (holderY - touchY), liftScale, liftRotation};
    manager->startDragging(holder_.container, card->asDragItem(), holder_.dropBackAllowed, target);
    // If the controller did not take the drag, `lifting` stays false and the next move tries
    // again.
    if (!manager->isDragNDropActive()) return;
    touch_->lifting = true;
    platform::display::Stage::getInstance().setFocus(manager->getViewObject(), touch_->id);
    if (!touch_->takeSoundPlayed) {
        touch_->takeSoundPlayed = true;
        qvlib::audio::AudioEngine::getInstance().playEffect("ui_decksetup_card_take");
    }
}

void CardLift::endTouch() {
    if (touchObserver_) lifetime_.cancel(*std::exchange(touchObserver_, std::nullopt));
    touch_.reset();
}

void CardLift::onDragOver(const common::DragOver& over) {
    if (over.over) {
        if (const auto view = view_.lock()) view->toFront();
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

}  // namespace ui::components
