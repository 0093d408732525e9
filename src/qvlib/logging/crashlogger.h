// The crash console of debug builds: once activated, every unhandled error is written to an event
// console (game id, client version, error name, then the message and the stack trace wrapped to
// rows of at most 80 bytes) and the console is shown. It listens to the runtime's unhandled-error
// event, which the main loop raises for an error that escaped a callback; the platform's own
// handling goes on afterwards.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "qvlib/logging/eventconsole.h"

namespace qvlib::logging {

using platform::runtime::UnhandledError;

class CrashLogger {
public:
    static constexpr std::size_t rowWidth = 80;

    // Only the first call has an effect: it creates the console and subscribes to the runtime's
    // unhandled errors.
    static void activate();
    // Writes the error to the console when it has been activated; otherwise does nothing.
    static void unhandledError(const UnhandledError& error);
    // The console, or nullptr before `activate`.
    static EventConsole* console();
    static void resetForTests();
};

}  // namespace qvlib::logging
