// Damage that SQLite passes over without a word, found before a database file is opened: an
// empty file (SQLite takes it for a new database and deletes its write-ahead log), a file cut
// inside a page (SQLite reads the lost part as zeros) and a write-ahead log whose header is not
// one (SQLite ignores the log, so what it held is gone unseen). A log torn at its end is ordinary
// after a crash and is left to SQLite.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sqlite {

// What shows the database at `path` or its "-wal" damaged; nothing when neither does (also when
// the file is missing or no regular file, which the open itself reports).
std::optional<std::string> damageBeforeOpen(const std::filesystem::path& path);

}  // namespace platform::sqlite
