/*
 * Builds a listener that notes time and place when a touch begins, marks it as moved once it
 * strays too far, and decides at the end whether it was a tap.
 */
#include "util/touchutil.h"

#include <cmath>
#include <memory>
#include <optional>

#include "platform/runtime/runtime.h"

namespace util::touchutil {

using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

struct TapState {
    std::optional<double> startTime;
    bool moved = false;
    std::optional<std::pair<double, double>> startPosition;
};

}  // namespace

TouchListener getScrollableClickHendler(std::function<void()> onClick) {
    // Copies of the returned function share this state through the pointer, so they judge the same
    // touch together.
    auto state = std::make_shared<TapState>();
    return [state, onClick = std::move(onClick)](const TouchEvent& event) {
        switch (event.phase) {
            case TouchPhase::began:
                state->startTime = platform::runtime::Runtime::getInstance().getTimer();
                state->moved = false;
                state->startPosition = {event.x, event.y};
                break;
            case TouchPhase::moved:
                if (state->startPosition) {
                    const auto [x0, y0] = *state->startPosition;
                    // The mark sticks until the next beginning: a finger that strays 8 units and
                    // comes back is no tap.
                    if (std::hypot(event.x - x0, event.y - y0) >= tapMaxDistance) state->moved = true;
                }
                break;
            case TouchPhase::ended:
            case TouchPhase::cancelled: {
                const double now = platform::runtime::Runtime::getInstance().getTimer();
                // Both limits are exclusive, so 149 ms can be a tap and 150 ms cannot. An end
                // without any earlier beginning has no start time and is ignored.
                if (!state->moved && state->startTime && now - *state->startTime < tapMaxDurationMs && onClick) {
                    onClick();
                }
                break;
            }
        }
        return false;
    };
}

}  // namespace util::touchutil
