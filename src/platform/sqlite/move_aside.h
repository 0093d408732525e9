// Opening a database file that may be damaged. A damaged file is not deleted: it is moved aside
// together with its write-ahead log ("-wal") and shared-memory index ("-shm"), so the fresh file
// that takes its place is never paired with the old journals, and the old data stays for repair.
#pragma once

#include <functional>
#include <string_view>

#include "platform/files/files.h"
#include "platform/sqlite/sqlite.h"

namespace platform::sqlite {

// Makes a freshly opened database ready (schema, first reads); the error that stopped it, or
// none.
using SetUp = std::function<Error(Database& db)>;

struct Opened {
    Database db;
    Error error;              // what keeps the database from use; none when it is ready
    bool movedAside = false;  // the damaged file was moved aside and `db` is a fresh one
    Error damage;             // what showed the file damaged, when it was moved aside
};

// Opens the database `name` of `dir` and sets it up. When the open or the set-up finds the file
// damaged, the file and its journals are moved aside as `name` + `asideSuffix` (followed by
// "-wal" and "-shm" for the journals), replacing an earlier set of that name, and a fresh file
// is opened and set up in its place. A set that cannot be moved stays in place whole (logged),
// and the damage is the error returned.
Opened openOrMoveAside(files::BaseDir dir, std::string_view name, std::string_view asideSuffix, const SetUp& setUp);

}  // namespace platform::sqlite
