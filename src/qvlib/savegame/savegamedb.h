// A game's key-value save store in an SQLite file of the documents directory, its whole written
// content covered by an integrity hash: a load whose hash does not match counts a manipulation
// under "game.savegamemanipulation" and reports it (log line, analytics events).
//
// The hash is an HMAC-SHA512, keyed with the caller's text and the store's time stamp "ti", of
// the canonical (key-sorted JSON) encoding of the rows as written; values queued with the
// deferred flag are left out until `saveQueuedData` writes them, so a crash in between loads as
// valid. Each row carries a type tag beside its value, so a text reads back as that text ("007",
// "true") and a number as that number; rows without a tag read by the older rules (a number
// text as a number, "true"/"false" as truth values, "{"/"[" texts as JSON).
//
// The database is opened for each operation and closed after it; every write is one
// transaction with bound parameters. The object emits "savegameLoaded" after each load.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace platform::sqlite {
class Database;
}

namespace qvlib::savegame {

class SaveGameDB : public EventDispatcher {
public:
    static constexpr const char* defaultFileName = "savegame.db";
    static constexpr const char* hashKeyName = "va";
    static constexpr const char* timeKeyName = "ti";
    static constexpr const char* manipulationSetting = "game.savegamemanipulation";

    // A row as it goes to the file: the value in its SQLite form and its type tag.
    struct Row {
        Value value;  // a text or a number
        std::string type;  // "text", "number", "boolean" or "json"
    };

    // Creates the object and loads the database at once (before anyone can subscribe).
    explicit SaveGameDB(std::string fileName = defaultFileName, std::string hashKey = "");

    void load();
    // True when the stored hash matches or none is stored; a mismatch is counted once per load.
    bool validate();
    Value getValue(const std::string& key, const Value& defaultValue = Value()) const;
    // Stores a value; null deletes the key. Deferred values wait for `saveQueuedData`. The
    // reserved keys "va" and "ti" are refused (quietly with the silent flag).
    void setValue(const std::string& key, const Value& value, bool deferred = false, bool silent = false);
    void deleteValue(const std::string& key);
    void clear();
    // Every key in memory except "ti" and "va".
    std::vector<std::string> getKeys() const;
    bool hasSaveGame() const;
    void saveQueuedData();

    void writeValueToDB(const std::string& key, const Value& value);
    // The hash of the written rows becomes "va".
    void generateHash();
    // The hash of a record of rows keyed with `hashKey`; takes "ti" from the record (the clock
    // when absent, then kept in the record) and leaves "va" out.
    static std::string getHashForSavetable(Value& record, const std::string& hashKey);
    static Row getValueTypeChecked(const Value& value);
    void logSaveGameManipulation();

private:
    bool isReserved(const std::string& key, bool silent) const;
    std::optional<platform::sqlite::Database> openDatabase() const;
    // Replaces the given keys' rows (always with "ti" and "va") and deletes the others, in one
    // transaction; false (logged, nothing changed) on a failure.
    bool writeRows(const std::vector<std::string>& replaced, const std::vector<std::string>& deleted);
    // Writes the rows of `stored_` after a change; `before` is restored when the write fails.
    void commitStored(const Value& before, const std::vector<std::string>& replaced,
                      const std::vector<std::string>& deleted = {});

    std::string fileName_;
    std::string hashKey_;
    // Every key in memory, "ti" and "va" included, and the rows as they are in the file.
    Value values_ = Value::object();
    Value stored_ = Value::object();
    std::map<std::string, Value> queue_;
    bool manipulationCounted_ = false;
};

}  // namespace qvlib::savegame
