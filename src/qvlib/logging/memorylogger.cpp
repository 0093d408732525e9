/*
 * Builds one CSV row per event in two handlers installed by the constructor and passes it to
 * writeLine, which drops it unless open_ is set. Three flags carry the state: subscribed_ guards
 * the dispatcher subscriptions, open_ admits rows, and running_ decides whether app events are
 * acted on. Pausing leaves running_ set, so a later resume event can continue the run; stopping
 * clears it until the next start.
 */
#include "qvlib/logging/memorylogger.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/files/files.h"
#include "platform/singleton.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"

namespace qvlib::logging {

namespace {

using platform::files::BaseDir;
using platform::files::Files;
using platform::runtime::AppEvent;
using platform::runtime::Runtime;

using MemoryLoggerSlot = platform::Singleton<MemoryLogger>;

std::string localDateAndTime() {
    const std::time_t now = Runtime::getInstance().wallClockSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%c", &local);
    return text;
}

// Texture memory in KiB, six decimals, cut to four characters.
std::string memoryColumn() {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(Runtime::getInstance().textureMemoryUsed()) / 1024);
    return std::string(text).substr(0, 4);
}

std::string secondsSinceStart() { return utils::numberText(Runtime::getInstance().getTimer() / 1000); }

void print(const std::string& text) { DebugLogger::getInstance().msg({text}); }

}  // namespace

MemoryLogger& MemoryLogger::getInstance() {
    return MemoryLoggerSlot::get([] { return new MemoryLogger(); });
}

void MemoryLogger::resetForTests() { MemoryLoggerSlot::reset(); }

MemoryLogger::MemoryLogger() {
    systemListener_ = Runtime::getInstance().addSystemListener([this](AppEvent event) { onSystemEvent(event); });
    // A field missing from the event falls back to a null Value, so the row still has its five
    // columns.
    setHandler("sceneChangedHandler", [this](EventDispatcher&, const Value& data) {
        writeLine(secondsSinceStart() + "," + utils::valueText(data.value("type", Value())) + "," +
                  utils::valueText(data.value("name", Value())) + "," +
                  utils::valueText(data.value("stackSize", Value())) + "," + memoryColumn());
    });
    setHandler("addedAssetHandler", [this](EventDispatcher&, const Value& arguments) {
        const bool hasText = arguments.is_array() && !arguments.empty() && !arguments[0].is_null();
        // The doubled comma leaves the StackSize column empty, which keeps the memory figure under
        // its own heading.
        writeLine(secondsSinceStart() + ",addedAsset," + (hasText ? utils::valueText(arguments[0]) : "##noText##") +
                  ",," + memoryColumn());
    });
}

// The listener's callback captures this, so it must not stay registered once the object is gone.
MemoryLogger::~MemoryLogger() { Runtime::getInstance().removeSystemListener(systemListener_); }

void MemoryLogger::start(const std::optional<MemoryLoggerOptions>& options) {
    if (!options) {
        print("Waring: Nothing to log!");
        return;
    }
    // Must come before sources_ is replaced: unsubscribe works on the stored pointers, and after
    // the assignment a restart would leave the previous dispatchers attached.
    unsubscribe();
    sources_ = *options;
    subscribe();
    running_ = true;
    fileName_ = "memory-" + localDateAndTime() + ".txt";
    open_ = Files::getInstance().write(BaseDir::documents, fileName_, std::string(header) + "\n");
    if (!open_) print("Open error: cannot write " + fileName_ + " in the documents directory");
}

void MemoryLogger::pause() {
    unsubscribe();
    open_ = false;
}

void MemoryLogger::resume() {
    subscribe();
    // After a pause the name is still set, so rows continue in the same file without a second
    // header.
    if (fileName_.empty()) fileName_ = "memory-" + localDateAndTime() + ".txt";
    open_ = true;
}

void MemoryLogger::stop() {
    running_ = false;
    unsubscribe();
    open_ = false;
}

void MemoryLogger::subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    // Either source may be null, so a run can follow just one of them.
    if (sources_.navController) subscribeTo(*sources_.navController, "sceneChanged");
    if (sources_.assets) subscribeTo(*sources_.assets, "addedAsset");
}

void MemoryLogger::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (sources_.navController) unsubscribeFrom(*sources_.navController, "sceneChanged");
    if (sources_.assets) unsubscribeFrom(*sources_.assets, "addedAsset");
}

void MemoryLogger::writeLine(const std::string& line) {
    if (!open_) return;
    if (!Files::getInstance().append(BaseDir::documents, fileName_, line + "\n")) {
        print("Open error: cannot write " + fileName_ + " in the documents directory");
        // One failed append closes the log, so the rows that follow do not each print the message
        // again.
        open_ = false;
    }
}

void MemoryLogger::onSystemEvent(AppEvent event) {
    // Without this test a resume event arriving after stop would subscribe again and reopen the
    // log.
    if (!running_) return;
    if (event == AppEvent::exit) stop();
    if (event == AppEvent::suspend) pause();
    if (event == AppEvent::resume) resume();
}

}  // namespace qvlib::logging
