/*
 * Opens a database and runs its set-up; when either reports corruption, the connection is closed,
 * the files are renamed and the same two steps run again on the path now free. The retry happens
 * once, so a second corrupt error goes to the caller as it is. The connection must be closed
 * before the renames, which take the database file first and its journals after it.
 */
#include "platform/sqlite/move_aside.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace platform::sqlite {

namespace {

namespace fs = std::filesystem;

constexpr const char* fileParts[] = {"", "-wal", "-shm"};

fs::path withSuffix(const fs::path& path, std::string_view suffix) { return fs::path(path.string() + std::string(suffix)); }

// Moves the database and its journals aside; on a failure the parts moved so far go back.
bool moveAside(const fs::path& path, std::string_view asideSuffix) {
    std::vector<std::pair<fs::path, fs::path>> moved;
    for (const char* part : fileParts) {
        const fs::path from = withSuffix(path, part);
        const fs::path to = withSuffix(withSuffix(path, asideSuffix), part);
        std::error_code error;
        if (!fs::exists(from, error)) {
            // A journal kept aside with an earlier damaged file must not pair with this one.
            if (*part) fs::remove(to, error);
            continue;
        }
        fs::rename(from, to, error);
        if (!error) {
            moved.emplace_back(from, to);
            continue;
        }
        log(LogLevel::error, "sqlite: " + from.string() + " could not be moved aside (" + error.message() +
                                 "); the damaged database stays in place");
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) fs::rename(it->second, it->first, error);
        return false;
    }
    return true;
}

Error openAndSetUp(Database& db, files::BaseDir dir, std::string_view name, const SetUp& setUp) {
    db = Database::open(dir, name);
    if (!db.isOpen()) return db.error();
    return setUp ? setUp(db) : Error{};
}

}  // namespace

Opened openOrMoveAside(files::BaseDir dir, std::string_view name, std::string_view asideSuffix, const SetUp& setUp) {
    Opened opened;
    opened.error = openAndSetUp(opened.db, dir, name, setUp);
    if (!opened.error.isCorrupt()) return opened;
    // After a failed set-up the connection is still open, and a plain close could delete the log
    // that is about to be moved. When the open itself failed, the handle is already null and both
    // calls do nothing.
    opened.db.keepJournalsOnClose();
    opened.db.close();
    const auto path = files::Files::getInstance().pathFor(dir, name);
    if (!path || !moveAside(*path, asideSuffix)) return opened;
    opened.movedAside = true;
    // The second argument is evaluated before the exchange, so `error` still holds the first
    // damage while the file is opened anew; then that goes to `damage` and the new outcome takes
    // its place.
    opened.damage = std::exchange(opened.error, openAndSetUp(opened.db, dir, name, setUp));
    return opened;
}

}  // namespace platform::sqlite
