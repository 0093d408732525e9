// Work that runs on every frame, as a frame listener does, but tells whether it changed
// anything. A frame listener's pass makes the host look at the stage for a change; a watcher
// that changed nothing does not, so a callback that copies or checks a value each frame and
// mostly finds it as it was costs the frame nothing more. The runtime runs the watchers after
// the frame listeners.
#pragma once

#include <cstdint>
#include <functional>

namespace platform::runtime {

using WatcherId = std::uint64_t;

// `watcher` returns whether it changed something that may show.
WatcherId addFrameWatcher(std::function<bool()> watcher);
bool removeFrameWatcher(WatcherId id);

// Runs every watcher once (the runtime does, each frame); whether any of them changed something.
bool runFrameWatchers();
// Forgets every watcher (a fresh runtime starts without any).
void clearFrameWatchers();

}  // namespace platform::runtime
