/*
 * Wraps a SQLite connection and its prepared statements in move-only objects that release their
 * handles when destroyed. Result codes pass through one function, which sorts them into an
 * ErrorKind, keeps the message on the object concerned and logs it. A database file is checked for
 * damage first, then opened, then switched to WAL mode, and a failure on the way leaves a closed
 * Database that still carries its error. Statements come from an open Database and are bound,
 * stepped and reset for another run.
 */
#include "platform/sqlite/sqlite.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/log.h"
#include "platform/sqlite/file_damage.h"

namespace platform::sqlite {

namespace {

// The low byte of an extended result code is its primary code, so masking covers the whole family:
// 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT, and counts as corrupt.
ErrorKind kindOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return ErrorKind::none;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return ErrorKind::corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return ErrorKind::locked;
        case SQLITE_CANTOPEN: return ErrorKind::cannotOpen;
        default: return ErrorKind::other;
    }
}

// Records and logs the error of code, when it is one.
bool record(Error& error, int code, sqlite3* db, const std::string& path) {
    const ErrorKind kind = kindOf(code);
    // Success leaves `error` untouched, so an earlier failure stays readable after later calls
    // that went well.
    if (kind == ErrorKind::none) return true;
    error.kind = kind;
    error.code = code;
    // The message is copied into a string here, so it outlives the connection; callers that close
    // the handle on failure must record first.
    error.message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    log(LogLevel::error, "database " + path + ": " + error.message);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- Statement

Statement::Statement(sqlite3* db, sqlite3_stmt* statement, std::string path)
    : db_(db), statement_(statement), path_(std::move(path)) {}

// The source is left with null handles, so its destructor finalizes nothing and its step() answers
// error.
Statement::Statement(Statement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      path_(std::move(other.path_)),
      error_(std::move(other.error_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        db_ = std::exchange(other.db_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

Statement::~Statement() { sqlite3_finalize(statement_); }

bool Statement::check(int code) { return record(error_, code, db_, path_); }

Statement& Statement::bind(int index, std::int64_t value) {
    if (statement_) check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    if (statement_) check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    if (statement_) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may be gone before
        // step() runs.
        check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (statement_) check(sqlite3_bind_null(statement_, index));
    return *this;
}

Step Statement::step() {
    // An error kept from bind() stops the statement here, so it does not run with a parameter left
    // unset. It stays stopped until reset().
    if (!statement_ || error_) return Step::error;
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return Step::row;
    if (code == SQLITE_DONE) return Step::done;
    check(code);
    return Step::error;
}

// Rows met on the way are dropped, which suits statements whose results do not matter. An invalid
// statement gives false at once, since step() answers error without a handle.
bool Statement::run() {
    for (;;) {
        switch (step()) {
            case Step::row: continue;
            case Step::done: return true;
            case Step::error: return false;
        }
    }
}

void Statement::reset() {
    if (!statement_) return;
    // The result is ignored because sqlite3_reset repeats the failure of the last step, which is
    // already recorded. Clearing the error below is what lets step() work again. An invalid
    // statement returns earlier and keeps the error from its prepare.
    sqlite3_reset(statement_);
    error_ = {};
}

int Statement::columnCount() const { return statement_ ? sqlite3_column_count(statement_) : 0; }

ColumnType Statement::columnType(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER: return ColumnType::integer;
        case SQLITE_FLOAT: return ColumnType::real;
        case SQLITE_TEXT: return ColumnType::text;
        case SQLITE_BLOB: return ColumnType::blob;
        default: return ColumnType::null;
    }
}

std::int64_t Statement::columnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::columnDouble(int column) const { return sqlite3_column_double(statement_, column); }

// The text must be fetched before its size: the first call may convert the value to UTF-8, and the
// second then counts the converted bytes. Taking the size from SQLite also keeps zero bytes inside
// the text. NULL and empty text both give an empty string; columnType(), asked before this
// conversion, tells them apart.
std::string Statement::columnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

// ---------------------------------------------------------------- Database

Database Database::open(const std::filesystem::path& path) {
    Database database(path.string());
    if (const auto damage = damageBeforeOpen(path)) {
        // No connection exists yet, so the error is filled in by hand with the code SQLite uses
        // for damage. Callers can then treat both sources of corruption alike through isCorrupt().
        database.error_ = {ErrorKind::corrupt, SQLITE_CORRUPT, *damage};
        log(LogLevel::error, "database " + database.path_ + ": " + *damage);
        return database;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(database.path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        record(database.error_, code, db, database.path_);
        // SQLite usually hands out a handle even when the open fails, and it has to be closed; a
        // null one is harmless here. The message was taken from it just before.
        sqlite3_close_v2(db);
        return database;
    }
    sqlite3_extended_result_codes(db, 1);
    database.db_ = db;
    // The journal switch is the first read of the file, so a damaged file shows here.
    if (!database.exec("PRAGMA journal_mode=WAL") || !database.exec("PRAGMA synchronous=NORMAL")) {
        if (database.error_.isCorrupt()) database.keepJournalsOnClose();
        sqlite3_close_v2(std::exchange(database.db_, nullptr));
    }
    return database;
}

Database Database::open(files::BaseDir dir, std::string_view name) {
    auto& files = files::Files::getInstance();
    const auto path = files.pathFor(dir, name);
    if (!path) {
        Database refused{std::string(name)};
        refused.error_ = {ErrorKind::cannotOpen, SQLITE_CANTOPEN, "the name " + std::string(name) + " is not safe"};
        return refused;
    }
    // A folder that cannot be made shows as a database that cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(path->parent_path(), ignored);
    return open(*path);
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)), error_(std::move(other.error_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        // The connection held so far is closed before the new handle is taken over, otherwise it
        // would leak.
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        error_ = std::move(other.error_);
    }
    return *this;
}

Database::~Database() { close(); }

void Database::keepJournalsOnClose() {
    int keep = 1;
    if (db_) sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
}

void Database::close() {
    // close_v2 waits for statements that are still alive, so the order of destruction is free.
    if (db_) sqlite3_close_v2(std::exchange(db_, nullptr));
}

bool Database::check(int code) { return record(error_, code, db_, path_); }

bool Database::exec(Sql sql) {
    // A closed database answers false without touching error_, so the reason the open failed
    // remains there to read.
    if (!db_) return false;
    return check(sqlite3_exec(db_, sql.text(), nullptr, nullptr, nullptr));
}

Statement Database::prepare(Sql sql) {
    Statement statement;
    if (!db_) {
        statement.error_ = {ErrorKind::other, SQLITE_MISUSE, "the database is not open"};
        return statement;
    }
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v2(db_, sql.text(), -1, &prepared, nullptr);
    if (!check(code)) {
        // The failure is kept on both objects, so a caller holding only the statement can still
        // see why it is invalid.
        statement.error_ = error_;
        return statement;
    }
    // The statement keeps the raw connection pointer for its error messages. That pointer stays
    // usable after close(), because close_v2 keeps the connection alive until its last statement
    // is finalized.
    return Statement(db_, prepared, path_);
}

std::int64_t Database::changes() const { return db_ ? sqlite3_changes64(db_) : 0; }

std::int64_t Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

}  // namespace platform::sqlite
