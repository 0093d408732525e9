// Watching the log: a watcher sees every line written through the engine's log, the engine's and
// the framework's alike, before it goes out (an input script waits on one this way).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/log.h"

namespace platform {

using LogWatcher = std::function<void(LogLevel, const std::string&)>;

// Adds the watcher; dropping the last copy of the handle removes it. A watcher writes no lines.
std::shared_ptr<const void> watchLog(LogWatcher watcher);

}  // namespace platform
