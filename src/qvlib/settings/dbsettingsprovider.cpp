/*
 * Reads the settings table into one record, hands that record to listeners through an event, and
 * writes single keys or a whole record back as text that carries its type. Reading uses a
 * connection of its own, while writes share one connection and one prepared statement that stay
 * open between calls. A failed statement or a new fetch closes that pair, and the next write opens
 * it again. When fetch could not read the file, writes are refused until a later fetch succeeds,
 * so the stored rows are not overwritten by defaults.
 */
#include "qvlib/settings/dbsettingsprovider.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/files/files.h"
#include "platform/sqlite/move_aside.h"
#include "platform/sqlite/sqlite.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"

namespace qvlib::settings {

namespace {

using platform::files::BaseDir;
using platform::sqlite::Database;

constexpr platform::sqlite::Sql createTable =
    "CREATE TABLE IF NOT EXISTS settings (settingskey VARCHAR(255) PRIMARY KEY, value);";
constexpr platform::sqlite::Sql selectAll = "SELECT settingskey, value FROM settings;";
constexpr platform::sqlite::Sql deleteRow = "DELETE FROM settings WHERE settingskey = ?;";
constexpr platform::sqlite::Sql upsertRow = "INSERT OR REPLACE INTO settings (settingskey, value) VALUES (?, ?);";

const logging::Logger& log() { return logging::getLogger("SETTINGS"); }

// The first three names must match those in isKnownKind and convertByKind, because they are
// written into the file as tags and read back by name.
std::string kindName(const Value& value) {
    if (value.is_string()) return "string";
    if (value.is_number()) return "number";
    if (value.is_boolean()) return "boolean";
    return value.type_name();
}

// An absent value, and the text "nil" that the manager reads as absent, stay bare "nil".
std::string storedForm(const Value& value) {
    return value.is_null() || value == "nil" ? "nil" : taggedText(value);
}

// For the boolean kind every text except "true" means false. Only the number kind can give
// nothing, when the text does not spell a number.
std::optional<Value> convertByKind(const std::string& text, const std::string& kind) {
    if (kind == "boolean") return Value(text == "true");
    if (kind == "number") return readNumber(text);
    return Value(text);
}

bool isKnownKind(const std::string& kind) { return kind == "string" || kind == "number" || kind == "boolean"; }

struct Tagged {
    std::string kind;
    std::string text;
};

// Splits at the first two separators only. Writing S for the separator, "SnumberS12" gives the
// kind "number" and the text "12", and "SstringSaSb" gives the text "aSb", so a separator inside
// the value survives. Fewer than two separators mean that there is no tag.
std::optional<Tagged> parseTagged(const std::string& stored) {
    const std::string separator = typeSeparator;
    const auto first = stored.find(separator);
    if (first == std::string::npos) return std::nullopt;
    const std::string rest = stored.substr(first + separator.size());
    const auto second = rest.find(separator);
    if (second == std::string::npos) return std::nullopt;
    return Tagged{rest.substr(0, second), rest.substr(second + separator.size())};
}

// For text without a usable tag or hint: "12" becomes a number, "true" a truth value, and the rest
// stays text.
Value guess(const std::string& stored) {
    if (auto number = readNumber(stored)) return *number;
    if (stored == "true" || stored == "false") return stored == "true";
    return stored;
}

std::string trimmed(const std::string& text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Checks the shape before strtod sees the text, since strtod would also take "inf", "nan" or a
// number followed by other characters. Digits are counted on both sides of the point, so "5." and
// ".5" pass and "." does not; an exponent needs a digit of its own, so "1e" fails.
bool isDecimal(const std::string& text) {
    std::size_t i = 0, digits = 0;
    const auto isDigit = [&](std::size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (isDigit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!isDigit(i)) return false;
        while (isDigit(i)) ++i;
    }
    return i == text.size();
}

Value numberValue(double number) {
    constexpr double exactIntegers = 9007199254740992.0;  // 2^53
    // Whole numbers become integers, so 12.0 turns into 12. Beyond 2^53 a double no longer holds
    // every integer exactly, and a very large one would not fit the cast, so those stay doubles.
    if (std::trunc(number) == number && std::fabs(number) <= exactIntegers) return static_cast<std::int64_t>(number);
    return number;
}

// Opens the file and makes sure the table exists; an unusable file is left closed.
Database openWithTable(platform::sqlite::Error& error) {
    Database db = Database::open(BaseDir::documents, settingsFileName);
    if (!db.isOpen()) {
        error = db.error();
        return db;
    }
    if (!db.exec(createTable)) {
        // The error is copied out before the connection it belongs to is closed.
        error = db.error();
        db.close();
    }
    return db;
}

bool readAll(Database& db, const Value& hints, Value& settings, platform::sqlite::Error& error) {
    auto select = db.prepare(selectAll);
    if (!select.isValid()) {
        error = select.error();
        return false;
    }
    for (;;) {
        const auto step = select.step();
        if (step == platform::sqlite::Step::done) return true;
        if (step == platform::sqlite::Step::error) {
            error = select.error();
            return false;
        }
        const std::string key = select.columnText(0);
        std::optional<std::string> hint;
        // A hint that is not a string is ignored, and the row's own tag then decides.
        if (const Value& given = member(hints, key); given.is_string()) hint = given.get<std::string>();
        // A text that cannot be converted leaves its key out of the record instead of storing a
        // null.
        if (auto value = readStoredText(select.columnText(1), hint)) settings[key] = std::move(*value);
    }
}

}  // namespace

std::string taggedText(const Value& value) {
    return std::string(typeSeparator) + kindName(value) + typeSeparator + utils::valueText(value);
}

std::optional<Value> readNumber(const std::string& text) {
    const std::string number = trimmed(text);
    std::size_t i = (!number.empty() && (number[0] == '+' || number[0] == '-')) ? 1 : 0;
    // The length test asks for at least one digit after the prefix. "-0x1F" runs through 1 and 1 *
    // 16 + 15 = 31 and gives -31, while a bare "0x" drops through to isDecimal and is refused
    // there.
    if (number.size() > i + 2 && number[i] == '0' && (number[i + 1] == 'x' || number[i + 1] == 'X')) {
        double magnitude = 0;
        for (std::size_t at = i + 2; at < number.size(); ++at) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(number[at])));
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
            magnitude = magnitude * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'a' + 10);
        }
        return numberValue(number[0] == '-' ? -magnitude : magnitude);
    }
    if (!isDecimal(number)) return std::nullopt;
    const double parsed = std::strtod(number.c_str(), nullptr);
    // A well-formed number can still be too large: "1e999" overflows to infinity and is refused.
    if (!std::isfinite(parsed)) return std::nullopt;
    return numberValue(parsed);
}

// The caller's hint outranks the tag in the file: a 7 tagged as a number but hinted as "string"
// reads as the text "7". An unknown hint is ignored; then a known tag decides, and last the guess.
std::optional<Value> readStoredText(const std::string& stored, const std::optional<std::string>& hint) {
    const auto tagged = parseTagged(stored);
    if (hint && isKnownKind(*hint)) return convertByKind(tagged ? tagged->text : stored, *hint);
    if (tagged && isKnownKind(tagged->kind)) return convertByKind(tagged->text, tagged->kind);
    return guess(stored);
}

void DBSettingsProvider::fetch(const Value& hints) {
    // The file may be moved aside or replaced below; later writes open it again.
    closeWriter();
    Value settings = Value::object();
    auto opened = platform::sqlite::openOrMoveAside(
        BaseDir::documents, settingsFileName, corruptFileSuffix, [&](Database& db) {
            // Each call starts from an empty record, so that rows collected from one file cannot
            // mix with those of another.
            settings = Value::object();
            platform::sqlite::Error error;
            if (!db.exec(createTable)) return db.error();
            // Rows read before an error are discarded, so listeners get either the whole table or
            // an empty record.
            if (!readAll(db, hints, settings, error)) settings = Value::object();
            return error;
        });
    opened.db.close();
    if (opened.movedAside) {
        log().error("settings.db is damaged (" + opened.damage.message +
                    "); it is kept as settings.db.corrupt and the settings start from their defaults");
    }
    if (opened.error) {
        log().error("settings.db could not be read (" + opened.error.message +
                    "); the settings start from their defaults and nothing is written to the file until it has "
                    "been read");
    }
    // Renewed by each fetch, so a later successful one permits writing again.
    unread_ = static_cast<bool>(opened.error);
    // Sent after a failure too, with an empty record, and only once the write permission is
    // settled, so a listener may save at once.
    emit("settingsLoaded", Value{{"settings", settings}});
}

bool DBSettingsProvider::mayWrite(const std::string& what) const {
    if (unread_) log().warn("settings.db was not read;", what, "is kept in memory only, so the stored values stay");
    return !unread_;
}

bool DBSettingsProvider::openWriter() {
    if (writer_.isOpen()) return true;
    platform::sqlite::Error error;
    writer_ = openWithTable(error);
    if (writer_.isOpen()) upsert_ = writer_.prepare(upsertRow);
    // This one test covers both failures: closeWriter clears the statement together with the
    // connection, so after a failed open it is still invalid. An open writer therefore comes with
    // a usable statement, which the early return above relies on.
    if (upsert_.isValid()) return true;
    closeWriter();
    return false;
}

void DBSettingsProvider::closeWriter() {
    // The statement goes first, because SQLite does not fully close a connection that still has
    // prepared statements.
    upsert_ = {};
    writer_.close();
}

void DBSettingsProvider::deleteKey(const std::string& key) {
    if (!mayWrite("the deletion of " + key) || !openWriter()) return;
    if (!writer_.prepare(deleteRow).bind(1, key).run()) closeWriter();
    auto& logger = logging::DebugLogger::getInstance();
    logger.logmsg(3, logger.aspect("ASPECT_SETTINGS"), 3, {"DBSettingsProvider: deleted key", key});
}

// A failed statement closes the connection, so that the next write starts on a fresh one.
void DBSettingsProvider::saveKey(const std::string& key, const Value& value) {
    if (!mayWrite(key) || !openWriter()) return;
    upsert_.reset();
    if (!upsert_.bind(1, key).bind(2, storedForm(value)).run()) closeWriter();
}

void DBSettingsProvider::save(const Value& settings) {
    if (!mayWrite("the full save") || !settings.is_object() || !openWriter()) return;
    // One transaction for all rows spares a separate commit for each. Rows are only added or
    // replaced, so keys missing from the record keep their rows in the file.
    writer_.exec("BEGIN;");
    for (const auto& [key, value] : settings.items()) {
        upsert_.reset();
        upsert_.bind(1, key).bind(2, storedForm(value)).run();
    }
    // If the commit fails, closing the connection ends the open transaction, and the next write
    // does not start inside it.
    if (!writer_.exec("COMMIT;")) closeWriter();
}

}  // namespace qvlib::settings
