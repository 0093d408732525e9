/*
 * Keeps two records side by side: the values callers see, and the rows as the file holds them,
 * which alone feed the hash. A direct change goes into both, then the hash is renewed and the
 * touched rows are written with it in one transaction; if that fails, the row record returns to
 * its earlier state. Deferred changes reach only the first record and a queue until the queue is
 * saved. Loading fills both records from the table, compares the hash and then tells the
 * listeners.
 */
#include "qvlib/savegame/savegamedb.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/crypto/crypto.h"
#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/logging/logger.h"
#include "qvlib/savegame/savegamelog.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/tracking/tracker.h"

namespace qvlib::savegame {

namespace {

using platform::sqlite::ColumnType;
using platform::sqlite::Database;


std::string nowText() { return std::to_string(platform::runtime::Runtime::getInstance().wallClockSeconds()); }

// The time stamp as the decimal text that keys the hash (older files may hold it as a number).
std::string timeText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return logging::textForm(value);
    return nowText();
}

// The number a whole text spells, if any: whole numbers stay whole.
std::optional<Value> numberOfText(const std::string& text) {
    // Tries an exact 64-bit integer first, so "007" gives 7, and falls back to a real number for
    // "1.5", "1e3" or digits too long for 64 bits. The conversion must use up the whole text, so
    // "12a" is no number. A leading blank is refused explicitly because strtod would skip it, and
    // "inf" and "nan" fail the finite test.
    if (text.empty()) return std::nullopt;
    std::int64_t whole = 0;
    const char* end = text.data() + text.size();
    if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) return Value(whole);
    char* stop = nullptr;
    const double real = std::strtod(text.c_str(), &stop);
    if (stop != text.c_str() + text.size() || !std::isfinite(real) || std::isspace(static_cast<unsigned char>(text[0])))
        return std::nullopt;
    return Value(real);
}

// The JSON text of a value; bytes that are not UTF-8 (a file edited by hand) become U+FFFD here
// instead of failing, so such a file still loads and its hash simply no longer matches.
std::string encoded(const Value& value) { return value.dump(-1, ' ', false, Value::error_handler_t::replace); }

// Text that does not decode comes back as the plain text, so the row's content is not lost.
Value decodedJsonOr(const std::string& text) {
    auto parsed = platform::json::parse(text);
    return parsed ? std::move(*parsed.value) : Value(text);
}

// A text row without a type tag, read by the older rules.
Value untaggedText(const std::string& text) {
    // The order decides the type: "12" becomes a number, "true" a truth value, "[1,2]" an array,
    // and whatever is left stays text.
    if (auto number = numberOfText(text)) return *number;
    if (text == "true") return true;
    if (text == "false") return false;
    if (text.starts_with('{') || text.starts_with('[')) return decodedJsonOr(text);
    return text;
}

Value columnValue(const platform::sqlite::Statement& rows, int column) {
    switch (rows.columnType(column)) {
        case ColumnType::integer: return rows.columnInt64(column);
        case ColumnType::real: return rows.columnDouble(column);
        case ColumnType::null: return Value();
        default: return rows.columnText(column);
    }
}

// The value of a row from its stored form and its tag (empty: written without one).
Value readRow(const Value& stored, const std::string& type) {
    // The text tag is tested first, because it must stop every further reading: "007" tagged as
    // text stays "007", while the same row without a tag goes through untaggedText and becomes 7.
    // Values that SQLite returns as numbers need no decoding and leave at the next line.
    if (type == "text") return stored.is_string() ? stored.get<std::string>() : logging::textForm(stored);
    if (!stored.is_string()) return stored;
    const std::string text = stored.get<std::string>();
    if (type == "boolean" && (text == "true" || text == "false")) return text == "true";
    if (type == "json") return decodedJsonOr(text);
    return untaggedText(text);
}

bool hasTypeColumn(Database& db) {
    auto columns = db.prepare("PRAGMA table_info(savegame)");
    while (columns.step() == platform::sqlite::Step::row) {
        if (columns.columnText(1) == "type") return true;
    }
    return false;
}

// Integers and reals are bound separately so that each returns from the file as the kind it was.
// The hash covers the JSON text, where 1 and 1.0 differ, so binding the integer 1 as a real would
// make the next load see a mismatch. It also keeps integers above 2^53 exact.
void bindValue(platform::sqlite::Statement& statement, int index, const Value& value) {
    if (value.is_number_integer()) statement.bind(index, value.get<std::int64_t>());
    else if (value.is_number()) statement.bind(index, value.get<double>());
    else statement.bind(index, value.is_string() ? value.get<std::string>() : encoded(value));
}

}  // namespace

SaveGameDB::SaveGameDB(std::string fileName, std::string hashKey)
    : fileName_(std::move(fileName)), hashKey_(std::move(hashKey)) {
    load();
}

std::optional<Database> SaveGameDB::openDatabase() const {
    Database db = Database::open(platform::files::BaseDir::documents, fileName_);
    if (!db.isOpen()) {
        savegameLogger().error("SQL Error:", db.error().code, db.error().message, "opening", fileName_);
        return std::nullopt;
    }
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a table that has only the
    // two older columns gets its type column here; its rows then have a null tag. The value column
    // has no declared type, so SQLite keeps each value in the form it was bound.
    if (!db.exec("CREATE TABLE IF NOT EXISTS savegame (savegamekey VARCHAR(255) PRIMARY KEY, value);") ||
        (!hasTypeColumn(db) && !db.exec("ALTER TABLE savegame ADD COLUMN type TEXT"))) {
        savegameLogger().error("SQL Error:", db.error().code, db.error().message, "preparing the table of", fileName_);
        return std::nullopt;
    }
    return db;
}

void SaveGameDB::load() {
    // The current time stands in until a "ti" row replaces it, so a new store has a stamp as well.
    // Clearing the queue means that deferred values not yet saved are dropped by a reload.
    values_ = {{timeKeyName, nowText()}};
    stored_ = Value::object();
    queue_.clear();
    manipulationCounted_ = false;
    if (auto db = openDatabase()) {
        auto rows = db->prepare("SELECT savegamekey, value, type FROM savegame");
        while (rows.step() == platform::sqlite::Step::row) {
            const std::string key = rows.columnText(0);
            const std::string type = rows.columnType(2) == ColumnType::null ? "" : rows.columnText(2);
            Value value = readRow(columnValue(rows, 1), type);
            // A "ti" row without a tag would read as a number; it is turned back into text because
            // the hash is keyed with the text.
            if (key == timeKeyName) value = timeText(value);
            stored_[key] = value;
            values_[key] = std::move(value);
        }
        if (rows.error()) savegameLogger().error("SQL Error:", rows.error().code, rows.error().message, "reading", fileName_);
    }
    validate();
    emit("savegameLoaded");
}

bool SaveGameDB::validate() {
    // Without a hash there is nothing to compare, so one is computed for the rows at hand. It is
    // put into the values in memory only: writeRows adds "va" just when the row record holds it,
    // so this call writes the "ti" row alone, and the hash row follows with the next commitStored.
    if (!values_.contains(hashKeyName)) {
        if (!values_.contains(timeKeyName)) values_[timeKeyName] = nowText();
        const Value before = stored_;
        stored_[timeKeyName] = values_[timeKeyName];
        values_[hashKeyName] = getHashForSavetable(stored_, hashKey_);
        if (!writeRows({}, {})) stored_ = before;
        return true;
    }
    // Works on a copy, because getHashForSavetable adds a missing "ti" to the record it is given.
    Value record = stored_;
    if (values_[hashKeyName] == Value(getHashForSavetable(record, hashKey_))) return true;
    // The flag keeps repeated calls from counting the same mismatch again; load and clear reset
    // it.
    if (!manipulationCounted_) {
        manipulationCounted_ = true;
        logSaveGameManipulation();
    }
    return false;
}

// The time stamp is part of the key rather than of the content, so changing only the "ti" row
// changes the hash too. "ti" and "va" are taken out of the content, as a hash cannot cover itself.
std::string SaveGameDB::getHashForSavetable(Value& record, const std::string& hashKey) {
    if (!record.is_object()) record = Value::object();
    if (!record.contains(timeKeyName)) record[timeKeyName] = nowText();
    const std::string time = timeText(record[timeKeyName]);
    Value content = record;
    content.erase(timeKeyName);
    content.erase(hashKeyName);
    // The object's keys are kept sorted, so the same content always encodes alike.
    return platform::crypto::hmacSha512Hex(hashKey + time, encoded(content));
}

void SaveGameDB::generateHash() {
    // The stamp is settled before the hash, which is keyed with it. An existing stamp is kept, so
    // it does not move with each write; the clock is read only when there is none.
    stored_[timeKeyName] = timeText(values_.value(timeKeyName, Value(nowText())));
    values_[timeKeyName] = stored_[timeKeyName];
    const std::string hash = getHashForSavetable(stored_, hashKey_);
    stored_[hashKeyName] = hash;
    values_[hashKeyName] = hash;
}

Value SaveGameDB::getValue(const std::string& key, const Value& defaultValue) const {
    const auto it = values_.find(key);
    return it == values_.end() ? defaultValue : *it;
}

bool SaveGameDB::isReserved(const std::string& key, bool silent) const {
    if (key != hashKeyName && key != timeKeyName) return false;
    if (!silent) savegameLogger().error("the key " + key + " is reserved by the savegame");
    return true;
}

void SaveGameDB::setValue(const std::string& key, const Value& value, bool deferred, bool silent) {
    if (key.empty()) {
        savegameLogger().error("SaveGameDB: setValue needs a key; nothing was stored");
        return;
    }
    if (isReserved(key, silent)) return;
    // A null deletes at once, even with the deferred flag.
    if (value.is_null()) {
        deleteValue(key);
        return;
    }
    values_[key] = value;
    if (deferred) {
        queue_[key] = value;
        return;
    }
    // Drops an older deferred value of this key. With 5 queued and 8 now written directly, a later
    // saveQueuedData would otherwise put the 5 back.
    queue_.erase(key);
    writeValueToDB(key, value);
}

// Changes the row record only; setValue has already updated the values that callers read.
void SaveGameDB::writeValueToDB(const std::string& key, const Value& value) {
    const Value before = stored_;
    stored_[key] = value;
    commitStored(before, {key});
}

void SaveGameDB::deleteValue(const std::string& key) {
    // A key that was only queued passes this test as well, since deferred values are in memory;
    // its DELETE then matches no row.
    if (isReserved(key, false) || !values_.contains(key)) return;
    values_.erase(key);
    queue_.erase(key);
    const Value before = stored_;
    stored_.erase(key);
    commitStored(before, {}, {key});
}

void SaveGameDB::saveQueuedData() {
    if (queue_.empty()) return;
    // One copy and one commitStored call serve the whole queue, so all its keys share a single
    // hash and a single transaction.
    const Value before = stored_;
    std::vector<std::string> keys;
    for (auto& [key, value] : queue_) {
        values_[key] = value;
        stored_[key] = value;
        keys.push_back(key);
    }
    queue_.clear();
    commitStored(before, keys);
}

void SaveGameDB::commitStored(const Value& before, const std::vector<std::string>& replaced,
                              const std::vector<std::string>& deleted) {
    // The hash must be renewed before the rows are written, because writeRows takes "ti" and "va"
    // from the row record. Rows and hash thus reach the file together or not at all.
    generateHash();
    if (writeRows(replaced, deleted)) return;
    // The file keeps its rows; so does the record of them, while memory keeps the new values.
    stored_ = before;
}

void SaveGameDB::clear() {
    if (auto db = openDatabase()) {
        if (!db->exec("DELETE FROM savegame")) savegameLogger().error("SQL Error:", db->error().code, db->error().message, "clearing", fileName_);
    }
    values_ = Value::object();
    stored_ = Value::object();
    queue_.clear();
    manipulationCounted_ = false;
    // With both records empty, this starts a new time stamp and a hash for the empty content.
    validate();
}

std::vector<std::string> SaveGameDB::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_.items()) {
        if (key != hashKeyName && key != timeKeyName) keys.push_back(key);
    }
    return keys;
}

bool SaveGameDB::hasSaveGame() const { return !getKeys().empty(); }

// SQLite has no truth value type, so true goes out as the text "true" with the tag "boolean",
// which readRow turns back. The number 7 stays 7 with "number", and [1,2] becomes the text "[1,2]"
// with "json".
SaveGameDB::Row SaveGameDB::getValueTypeChecked(const Value& value) {
    if (value.is_boolean()) return {value.get<bool>() ? "true" : "false", "boolean"};
    if (value.is_number()) return {value, "number"};
    if (value.is_string()) return {value, "text"};
    return {encoded(value), "json"};
}

bool SaveGameDB::writeRows(const std::vector<std::string>& replaced, const std::vector<std::string>& deleted) {
    auto db = openDatabase();
    if (!db) return false;
    // Logs the error before ROLLBACK runs another statement on the same connection, and returns
    // false so that callers can leave with one line.
    const auto fail = [&](const std::string& what, const platform::sqlite::Error& error) {
        savegameLogger().error("SQL:", what, error.code, error.message);
        db->exec("ROLLBACK");
        return false;
    };
    if (!db->exec("BEGIN TRANSACTION")) return fail("BEGIN TRANSACTION", db->error());
    auto remove = db->prepare("DELETE FROM savegame WHERE savegamekey = ?");
    if (!remove.isValid()) return fail("Invalid query DELETE", remove.error());
    for (const std::string& key : deleted) {
        remove.bind(1, key);
        if (!remove.run()) return fail("DELETE " + key, remove.error());
        // SQLite takes new bindings for a statement only after it has been reset.
        remove.reset();
    }
    auto replace = db->prepare("INSERT OR REPLACE INTO savegame (savegamekey, value, type) VALUES (?, ?, ?)");
    if (!replace.isValid()) return fail("Invalid query INSERT", replace.error());
    std::vector<std::string> keys = replaced;
    // The hash covers all rows, so any change alters it; "ti" and "va" therefore go along with
    // every write, even when the other keys are only deleted.
    keys.push_back(timeKeyName);
    if (stored_.contains(hashKeyName)) keys.push_back(hashKeyName);
    for (const std::string& key : keys) {
        const Row row = getValueTypeChecked(stored_[key]);
        replace.bind(1, key);
        bindValue(replace, 2, row.value);
        replace.bind(3, row.type);
        if (!replace.run()) return fail("INSERT " + key, replace.error());
        replace.reset();
    }
    if (!db->exec("COMMIT")) return fail("COMMIT", db->error());
    return true;
}

void SaveGameDB::logSaveGameManipulation() {
    auto& settings = settings::SettingsManager::getInstance();
    const Value stored = settings.getValue(manipulationSetting, 0);
    // A setting that is not a number counts as 0, so the first mismatch stores 1, and a stored 2
    // becomes 3.
    const double count = (stored.is_number() ? stored.get<double>() : 0) + 1;
    settings.setValue(manipulationSetting, count);
    savegameLogger().warn("someone manipulated the savegame! Count: " + logging::textForm(count));
    auto& tracker = tracking::Tracker::getInstance();
    if (tracker.hasTrackingInterface()) {
        tracker.logUserSettings("gamesavegamemanipulation");
        tracker.logGameEvent("savegamemanipulation", Value::object());
    }
}

}  // namespace qvlib::savegame
