/*
 * Writes unhandled errors as rows into a single event console and then shows it. activate()
 * creates the console and registers a static handler, which finds the console again through the
 * shared slot and returns when the slot is empty.
 */
#include "qvlib/logging/crashlogger.h"

#include <stdexcept>

#include "platform/singleton.h"
#include "qvlib/qvlib.h"
#include "qvlib/utils/util.h"

namespace qvlib::logging {

namespace {

// The console of the crash report; there is one once the logger is active.
using ConsoleSlot = platform::Singleton<EventConsole, platform::SingletonTier::game, CrashLogger>;

// The identity the app set at start-up; a crash before that shows "unknown".
template <typename Getter>
std::string identity(Getter getter) {
    // A getter that throws a runtime_error must not end the report, because the error details are
    // written after the identity rows.
    try {
        return (Qvlib::getInstance().*getter)();
    } catch (const std::runtime_error&) {
        return "unknown";
    }
}

void writeWrapped(EventConsole& console, const std::string& text) {
    // Line breaks are split first, so the width limit applies to each line of a stack trace by
    // itself.
    for (const auto& line : utils::Util::split(text, "\n")) {
        for (const auto& row : utils::Util::seperate(line, CrashLogger::rowWidth)) console.error(row);
    }
}

}  // namespace

void CrashLogger::activate() {
    if (ConsoleSlot::find()) return;
    // The console is installed before the listener is added, so the handler has one to write to
    // from its first call.
    ConsoleSlot::install(EventConsole::create());
    platform::runtime::Runtime::getInstance().addUnhandledErrorListener(&CrashLogger::unhandledError);
}

void CrashLogger::unhandledError(const UnhandledError& error) {
    auto* console = ConsoleSlot::find();
    if (!console) return;
    console->error("GameId: " + identity(&Qvlib::getGameID));
    console->error("ClientVersion: " + identity(&Qvlib::getAppVersion));
    console->error("Errorname: " + error.name);
    writeWrapped(*console, error.message);
    writeWrapped(*console, error.stackTrace);
    console->enable();
}

EventConsole* CrashLogger::console() { return ConsoleSlot::find(); }

void CrashLogger::resetForTests() { ConsoleSlot::reset(); }

}  // namespace qvlib::logging
