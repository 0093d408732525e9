/*
 * Reads the settings from one JSON file and writes them back with a delay. `fetch` reports what it
 * read through "settingsLoaded"; `save` only schedules `write`, which does the file work.
 */
#include "qvlib/settings/filesettingsprovider.h"

#include "platform/json/json.h"
#include "qvlib/logging/logger.h"

namespace qvlib::settings {

FileSettingsProvider::FileSettingsProvider(std::string fileName)
    : fileName_(std::move(fileName)), directory_(platform::files::BaseDir::documents) {}

void FileSettingsProvider::fetch(const Value&) {
    const auto content = directory_.getFileContents(fileName_);
    // No event is sent here, so the manager's loaded flag is not set by this fetch and its entries
    // stay as they are.
    if (!content) return;
    auto parsed = platform::json::parse(*content);
    // Valid JSON of another kind, such as [1, 2], is turned down as well.
    if (!parsed || !parsed.value->is_object()) {
        logging::getLogger("SETTINGS").error("The settings file", fileName_, "is not a JSON object (", parsed.error,
                                             "); it is kept as", fileName_ + ".corrupt",
                                             "and the settings start from their defaults");
        directory_.createFileAndWriteContent(fileName_ + ".corrupt", *content);
        emit("settingsLoaded", Value{{"settings", Value::object()}});
        return;
    }
    emit("settingsLoaded", Value{{"settings", *parsed.value}});
}

void FileSettingsProvider::save(const Value& settings) {
    // Dropping the pending write makes the newest text win: saves at 0 and 400 ms give one write
    // at about 1400 ms. The text is made at the call, so later changes need another `save`.
    lifetime_.cancelAll();
    lifetime_.performWithDelay(saveDelayMs, *this, &FileSettingsProvider::write, settings.dump());
}

void FileSettingsProvider::write(const std::string& text) { directory_.createFileAndWriteContent(fileName_, text); }

}  // namespace qvlib::settings
