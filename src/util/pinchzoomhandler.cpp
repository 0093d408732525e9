/*
 * Follows each finger with a tracker of its own, kept in a map by touch id, and reads the gesture
 * from how many fingers the map holds. `touchHandler` only takes in a finger not yet tracked; its
 * later events arrive through the tracker's callback in `tracked`, which leads to `moved` or
 * `end`. The stale timer finishes a finger through `end` as well, so the map, the mode and the
 * timer are put back in one place.
 */
#include "util/pinchzoomhandler.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"

namespace util::pinchzoomhandler {

namespace {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

using platform::runtime::timerMs;

bool isEnding(TouchPhase phase) { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

}  // namespace

// Gives back the focus and removes the trackers without reporting "ended".
PinchZoomHandler::~PinchZoomHandler() {
    for (auto& [id, finger] : fingers_) {
        if (finger.tracker->hasFocus) platform::display::Stage::getInstance().setFocus(nullptr, id);
        finger.tracker->removeSelf();
    }
}

bool PinchZoomHandler::touchHandler(const TouchEvent& event) {
    if (!event.target || fingers_.count(event.id)) return true;
    // A new touch may reuse the id of a finger let go as stale; without this it would be ignored.
    if (event.phase == TouchPhase::began) letGo_.erase(event.id);
    if (letGo_.count(event.id)) {
        if (isEnding(event.phase)) letGo_.erase(event.id);
        return true;
    }
    // A touch that began outside the view joins where it is; one that ends there never joined.
    if (event.phase == TouchPhase::began || !isEnding(event.phase)) begin(event);
    return true;
}

void PinchZoomHandler::begin(const TouchEvent& event) {
    const bool first = fingers_.empty();
    // The tracker is started with a `began` phase even when the finger joins in the middle of its
    // touch.
    TouchEvent began = event;
    began.phase = TouchPhase::began;
    const int id = event.id;
    // The tracker lives in this handler's map: its callback may refer to the handler.
    auto tracker = touchtrackers::create(began, lifetime_.guard([this, id](const touchtrackers::TrackedEvent& tracked) {
        this->tracked(id, tracked);
    }));
    // Stamped at once, so a finger that never moves grows stale too.
    fingers_[id] = Finger{std::move(tracker), timerMs()};
    watchStale();
    if (first) callback_(Gesture::start, {});
}

void PinchZoomHandler::tracked(int id, const touchtrackers::TrackedEvent& event) {
    const auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    if (isEnding(event.phase)) {
        end(id);
        return;
    }
    // Restarts both the 4000 ms rest and the 250 ms fling window.
    it->second.stamp = timerMs();
    moved(it->second);
}

void PinchZoomHandler::moved(Finger& finger) {
    if (fingers_.size() == 1) {
        // Zoom mode outlives the lifting of one finger: the finger left over reports drags, but
        // its release gives no fling.
        if (mode_ != Mode::zoom) mode_ = Mode::drag;
        const auto& tracker = *finger.tracker;
        lastSpeed_ = {tracker.speedX, tracker.speedY};
        GestureData data;
        data.dx = tracker.dx;
        data.dy = tracker.dy;
        data.sx = tracker.speedX;
        data.sy = tracker.speedY;
        callback_(Gesture::dragged, data);
    } else if (fingers_.size() == 2) {
        mode_ = Mode::zoom;
        const auto& a = *fingers_.begin()->second.tracker;
        const auto& b = *std::next(fingers_.begin())->second.tracker;
        const double distance = std::hypot(a.cx - b.cx, a.cy - b.cy);
        // Two fingers on one spot give no ratio; the next move measures again.
        if (previousDistance_ && *previousDistance_ > 0) {
            GestureData data;
            // A factor against the previous move, not the start: distances 100, 150, 300 report
            // 1.5, then 2.
            data.scale = distance / *previousDistance_;
            data.center = {(a.cx + b.cx) / 2, (a.cy + b.cy) / 2};
            callback_(Gesture::zoom, data);
        }
        previousDistance_ = distance;
    }
}

void PinchZoomHandler::end(int id) {
    const auto it = fingers_.find(id);
    if (it == fingers_.end()) return;
    // The next pair must measure afresh, or its first move would be scaled against the old pair's
    // distance.
    previousDistance_.reset();
    GestureData data;
    // A drag lifted 100 ms after its last event keeps its speed as the fling, one lifted after 300
    // ms has none.
    if (mode_ == Mode::drag && timerMs() - it->second.stamp < flingWindowMs) data.velocity = lastSpeed_;
    lastSpeed_ = {};
    // Held here because the map entry goes before the callback runs, which then sees `fingers()`
    // already lowered.
    const auto tracker = it->second.tracker;
    fingers_.erase(it);
    if (tracker->hasFocus) {
        platform::display::Stage::getInstance().setFocus(nullptr, id);
        tracker->hasFocus = false;
    }
    tracker->removeSelf();
    callback_(Gesture::ended, data);
    if (fingers_.empty()) {
        mode_ = Mode::none;
        stopWatchingStale();
    }
}

void PinchZoomHandler::endStale() {
    // Gathered first, since `end` erases from the map this loop walks.
    std::vector<int> stale;
    for (const auto& [id, finger] : fingers_) {
        if (timerMs() - finger.stamp > staleAfterMs) stale.push_back(id);
    }
    // Resting that long, it is let go without a fling.
    for (const int id : stale) {
        end(id);
        letGo_.insert(id);
    }
}

void PinchZoomHandler::activate() {
    deactivate();
    active_ = true;
    watchStale();
}

// Tracked fingers stay tracked; only the timer stops, and `begin` cannot start it again until
// `activate`.
void PinchZoomHandler::deactivate() {
    active_ = false;
    stopWatchingStale();
}

// The stale check has nothing to end while no finger is tracked, so its timer runs only while one
// is: a resting map wakes nothing a millisecond.
void PinchZoomHandler::watchStale() {
    // The timer check keeps a second finger from starting a second timer.
    if (!active_ || fingers_.empty() || staleTimer_) return;
    staleTimer_ = lifetime_.repeatWithDelay(staleCheckMs, 0, *this, &PinchZoomHandler::endStale);
}

void PinchZoomHandler::stopWatchingStale() {
    if (staleTimer_) lifetime_.cancel(staleTimer_);
    staleTimer_ = 0;
}

}  // namespace util::pinchzoomhandler
