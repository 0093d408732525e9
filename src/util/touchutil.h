// A touch listener for tappable items inside a scrolling list: the item reacts only to a short
// touch that has not moved, and the listener never takes the touch, so the list still scrolls.
#pragma once

#include <functional>

#include "platform/display/events.h"

namespace util::touchutil {

// A touch counts as a tap when it stays within this distance of its start...
inline constexpr double tapMaxDistance = 8;
// ...and ends (or is cancelled) before this many milliseconds have passed.
inline constexpr double tapMaxDurationMs = 150;

using TouchListener = std::function<bool(const platform::display::TouchEvent&)>;

// The returned listener calls onClick for a tap and always reports the touch as not handled.
TouchListener getScrollableClickHendler(std::function<void()> onClick);

}  // namespace util::touchutil
