// A thin RAII layer over SQLite 3. Statement text is fixed at compile time (`Sql` accepts only
// constant text) and values always travel as bound parameters, so no outside text can become
// part of a statement.
//
// Files open in WAL mode with synchronous=NORMAL. Errors are kept on the object that met them;
// `Error::isCorrupt()` tells a damaged file (or one that is not a database) so that the caller
// can move it aside, `isLocked()` a file that another connection holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sqlite {

// Statement text known when the program is compiled.
class Sql {
public:
    consteval Sql(const char* text) : text_(text) {}  // NOLINT: implicit from a constant on purpose
    const char* text() const { return text_; }

private:
    const char* text_;
};

enum class ErrorKind { none, corrupt, locked, cannotOpen, other };

struct Error {
    ErrorKind kind = ErrorKind::none;
    int code = 0;  // SQLite's result code
    std::string message;

    explicit operator bool() const { return kind != ErrorKind::none; }
    bool isCorrupt() const { return kind == ErrorKind::corrupt; }
    bool isLocked() const { return kind == ErrorKind::locked; }
};

enum class Step { row, done, error };

enum class ColumnType { integer, real, text, blob, null };

class Database;

class Statement {
public:
    Statement() = default;
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isValid() const { return statement_ != nullptr; }
    const Error& error() const { return error_; }

    // Parameters are numbered from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, std::int64_t(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bindNull(int index);

    Step step();
    // Steps until the statement is done; false on an error.
    bool run();
    // Makes the statement ready to run again; the bound values stay.
    void reset();

    int columnCount() const;
    ColumnType columnType(int column) const;
    std::int64_t columnInt64(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

private:
    friend class Database;
    Statement(sqlite3* db, sqlite3_stmt* statement, std::string path);
    bool check(int code);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::string path_;
    Error error_;
};

class Database {
public:
    // Opens (creating when missing) the database file and switches it to WAL mode; check
    // `isOpen()` and `error()`. An empty file or a damaged write-ahead log is a corrupt error
    // before SQLite reads anything (platform/sqlite/file_damage).
    static Database open(const std::filesystem::path& path);
    // The same for the file `name` of a base directory, whose folder is made when missing; a
    // name that is not safe gives a closed database with a cannotOpen error.
    static Database open(files::BaseDir dir, std::string_view name);

    Database() = default;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const { return db_ != nullptr; }
    const Error& error() const { return error_; }

    // Runs fixed statements without parameters (schema, pragmas, transactions).
    bool exec(Sql sql);
    // A statement to bind and run; an invalid statement carries the error.
    Statement prepare(Sql sql);

    std::int64_t changes() const;
    std::int64_t lastInsertRowId() const;
    // Closing normally ends the write-ahead log and deletes it; a damaged file keeps its
    // journals as they are, so they can be moved aside with it (done by `open` for damage it
    // meets itself).
    void keepJournalsOnClose();
    void close();

private:
    explicit Database(std::string path) : path_(std::move(path)) {}
    bool check(int code);

    sqlite3* db_ = nullptr;
    std::string path_;
    Error error_;
};

}  // namespace platform::sqlite
