// Timing events for measurements during development: numbered custom events ("timing.t1",
// "timing.t2", ...) sent to the analytics service at a fixed interval, each flushed at once,
// until the app is suspended or closed. Nothing in the game starts them.
#pragma once

namespace util::timetracker {

// Sends `count` timing events, `intervalMs` apart, the first after one interval.
void create(int count, double intervalMs);

}  // namespace util::timetracker
