// Turns the touches on a view into four gestures: "start" when the first finger goes down,
// "dragged" while one finger moves, "zoom" while two fingers move, "ended" when a finger lets go
// (with a fling velocity when a dragging finger was lifted while moving). Each finger is followed
// by a touch tracker; a repeating 1 ms timer lets go of fingers that rested for 4000 ms, whose
// later moves then reach nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/display/display_object.h"
#include "platform/runtime/lifetime.h"
#include "util/touchtrackers.h"

namespace util::pinchzoomhandler {

using platform::display::Point;

enum class Gesture { start, dragged, zoom, ended };

// The data of one gesture report, in the view's units; only the fields of its gesture are set.
struct GestureData {
    // "dragged": the move since the previous event and the finger's smoothed speed.
    double dx = 0;
    double dy = 0;
    double sx = 0;
    double sy = 0;
    // "zoom": present distance of the two fingers / distance at the previous move, and their
    // midpoint.
    double scale = 1;
    Point center;
    // "ended": the fling velocity in points per ms, when the release qualifies.
    std::optional<Point> velocity;
};

class PinchZoomHandler {
public:
    using Callback = std::function<void(Gesture, const GestureData&)>;

    static constexpr double staleAfterMs = 4000;
    static constexpr double flingWindowMs = 250;
    static constexpr double staleCheckMs = 1;

    explicit PinchZoomHandler(Callback callback) : callback_(std::move(callback)) {}
    PinchZoomHandler(const PinchZoomHandler&) = delete;
    PinchZoomHandler& operator=(const PinchZoomHandler&) = delete;
    ~PinchZoomHandler();

    // The view's touch listener.
    bool touchHandler(const platform::display::TouchEvent& event);
    // (Re)starts the stale-touch timer, which runs while a finger is tracked; `deactivate`
    // cancels it.
    void activate();
    void deactivate();

    int fingers() const { return static_cast<int>(fingers_.size()); }
    // Whether the stale-touch timer runs now.
    bool watchingStale() const { return staleTimer_ != 0; }

private:
    enum class Mode { none, drag, zoom };
    struct Finger {
        touchtrackers::TrackerPtr tracker;
        double stamp = 0;
    };

    void begin(const platform::display::TouchEvent& event);
    void tracked(int id, const touchtrackers::TrackedEvent& event);
    void moved(Finger& finger);
    void end(int id);
    void endStale();
    void watchStale();
    void stopWatchingStale();

    Callback callback_;
    std::map<int, Finger> fingers_;
    // Fingers let go as stale: their touches are ignored until they end.
    std::set<int> letGo_;
    Mode mode_ = Mode::none;
    Point lastSpeed_;
    std::optional<double> previousDistance_;
    bool active_ = false;
    platform::runtime::Lifetime::Id staleTimer_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace util::pinchzoomhandler
