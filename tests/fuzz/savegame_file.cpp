// A savegame.db edited by hand: the bytes are its rows, key, value and type tag in turn, each
// ended by a byte 0x01 (an empty tag stands for none, a value "#" followed by digits is stored as
// a number). The store loads it, changes a value and loads again; the second load must find the
// file as the store wrote it.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/savegame/savegamedb.h"

namespace {

using qvlib::savegame::SaveGameDB;

std::vector<std::string> fields(std::string_view input) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < input.size()) {
        const std::size_t end = input.find('\x01', at);
        out.emplace_back(input.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return out;
}

void writeRows(const std::vector<std::string>& parts) {
    auto db = platform::sqlite::Database::open(platform::files::BaseDir::documents, SaveGameDB::defaultFileName);
    db.exec("PRAGMA synchronous=OFF;");
    db.exec("CREATE TABLE savegame (savegamekey VARCHAR(255) PRIMARY KEY, value, type TEXT);");
    auto insert = db.prepare("INSERT OR REPLACE INTO savegame (savegamekey, value, type) VALUES (?, ?, ?)");
    for (std::size_t row = 0; row + 1 < parts.size(); row += 3) {
        const std::string& value = parts[row + 1];
        insert.bind(1, parts[row]);
        if (value.size() > 1 && value[0] == '#') insert.bind(2, std::strtod(value.c_str() + 1, nullptr));
        else insert.bind(2, value);
        if (row + 2 < parts.size() && !parts[row + 2].empty()) insert.bind(3, parts[row + 2]);
        else insert.bindNull(3);
        insert.run();
        insert.reset();
    }
}

}  // namespace

FUZZ_TARGET(savegame_file) {
    fuzz::freshProcess();
    const auto file = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents,
                                                                    SaveGameDB::defaultFileName);
    std::filesystem::remove(*file);
    writeRows(fields(input));
    {
        SaveGameDB store(SaveGameDB::defaultFileName, "fuzz");
        store.validate();
        for (const std::string& key : store.getKeys()) store.setValue(key + "+", store.getValue(key), true);
        store.setValue("fuzz.changed", 1);
        store.saveQueuedData();
    }
    SaveGameDB reloaded(SaveGameDB::defaultFileName, "fuzz");
    if (!reloaded.validate()) std::abort();
    fuzz::freshProcess();
}
