// A settings value read back from settings.db: the bytes after the first are the stored text of
// one row (bare or tagged), the first byte picks the kind the reader is told to expect (none, a
// text, a number or a truth value); the value is then read, changed and written back.
#include <filesystem>

#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/settings/dbsettingsprovider.h"
#include "qvlib/settings/settingsmanager.h"

namespace {

constexpr platform::sqlite::Sql createTable =
    "CREATE TABLE IF NOT EXISTS settings (settingskey VARCHAR(255) PRIMARY KEY, value);";
constexpr platform::sqlite::Sql upsertRow = "INSERT OR REPLACE INTO settings (settingskey, value) VALUES (?, ?);";
constexpr platform::sqlite::Sql noSync = "PRAGMA synchronous=OFF;";

}  // namespace

FUZZ_TARGET(settings_value) {
    if (input.empty()) return;
    fuzz::freshProcess();
    const auto file =
        platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, qvlib::settings::settingsFileName);
    std::filesystem::remove(*file);
    {
        auto db = platform::sqlite::Database::open(platform::files::BaseDir::documents,
                                                   qvlib::settings::settingsFileName);
        db.exec(noSync);
        db.exec(createTable);
        db.prepare(upsertRow).bind(1, "fuzz.value").bind(2, input.substr(1)).run();
    }
    const char* kinds[] = {nullptr, "string", "number", "boolean"};
    const char* kind = kinds[static_cast<unsigned char>(input[0]) % 4];
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    settings.setProvider(std::make_shared<qvlib::settings::DBSettingsProvider>());
    settings.loadSettings(kind ? Value{{"fuzz.value", kind}} : Value());
    settings.changeValue("fuzz.value", 1);
    settings.setValue("fuzz.copy", settings.getValue("fuzz.value"));
    settings.loadSettings();
    fuzz::freshProcess();
}
