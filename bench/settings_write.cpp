// A settings write-through (one `setValue` of a text, a number and a truth value, each written to
// settings.db at once) beside bare SQLite upserting the same three rows, in the same tagged form,
// into the same file (WAL, synchronous NORMAL) over one open connection.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/game_process.h"
#include "common/ratios.h"
#include "platform/files/files.h"
#include "qvlib/settings/dbsettingsprovider.h"
#include "qvlib/settings/settingsmanager.h"

namespace {

using qvlib::settings::SettingsManager;

const Value written[] = {Value("Kestrune"), Value(42.5), Value(true)};
// Shared by both benchmarks, so they write the same rows.
const char* keys[] = {"bench.text", "bench.number", "bench.flag"};

void settingsWriteThrough(benchmark::State& state) {
    bench::freshProcess();
    auto& settings = SettingsManager::getInstance();
    settings.setProvider(std::make_shared<qvlib::settings::DBSettingsProvider>());
    settings.loadSettings();
    // Changes the number and the flag every round: 1 and false, then 2 and true. The text stays
    // the same.
    double step = 0;
    for (auto _ : state) {
        step += 1;
        settings.setValue(keys[0], written[0]);
        settings.setValue(keys[1], step);
        settings.setValue(keys[2], static_cast<long long>(step) % 2 == 0);
    }
    bench::freshProcess();
}

void bareSqliteUpsert(benchmark::State& state) {
    bench::freshProcess();
    const auto path =
        platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, qvlib::settings::settingsFileName);
    // SQLite creates a missing database file but not its missing folders.
    std::filesystem::create_directories(path->parent_path());
    sqlite3* db = nullptr;
    sqlite3_open(path->c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    // The value column has no declared type, so SQLite keeps the tagged text as text. The primary
    // key is what makes the insert below replace a row instead of adding one.
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS settings (settingskey VARCHAR(255) PRIMARY KEY, value);", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Compiled once outside the loop, so the timing covers only binding and running it.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings (settingskey, value) VALUES (?, ?);", -1, &upsert, nullptr);
    double step = 0;
    for (auto _ : state) {
        step += 1;
        const Value values[] = {written[0], Value(step), Value(static_cast<long long>(step) % 2 == 0)};
        // With no transaction around them, the three upserts commit one by one, like three
        // separate `setValue` calls.
        for (int i = 0; i < 3; ++i) {
            const std::string text = qvlib::settings::taggedText(values[i]);
            sqlite3_bind_text(upsert, 1, keys[i], -1, SQLITE_STATIC);
            // `text` dies at the end of each pass, so SQLite is told to take its own copy; the key
            // is a literal that outlives the statement and needs none.
            sqlite3_bind_text(upsert, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(upsert);
        }
    }
    // Must precede the close, which fails with a busy error and leaves the connection open while a
    // statement remains.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    bench::freshProcess();
}

BENCHMARK(settingsWriteThrough)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(bareSqliteUpsert)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    // The two names have to match the functions registered above.
    return bench::runWithRatios(argc, argv,
                                {{"settings write-through / bare SQLite upsert", "settingsWriteThrough",
                                  "bareSqliteUpsert", 2.0}});
}
