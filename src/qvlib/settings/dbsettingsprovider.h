// The settings provider the manager uses: the SQLite file "settings.db" in the documents
// directory, one table `settings` (settingskey, value), statements with bound parameters only.
// A fetch opens the file, reads it and closes it again; the writes go through one connection that
// the first write after a fetch opens and that stays open (opening, switching the journal and
// closing again, which checkpoints the log to disk, cost many times the write itself).
//
// Stored texts come in two forms: bare, the value's text form ("42", "true", "nil"), and tagged,
// "!DB_TYPE_SEPERATOR!" kind "!DB_TYPE_SEPERATOR!" text, which keeps the value's kind. Every write
// is tagged, so a value comes back with its kind even when the app ends without a full save;
// bare rows (written by earlier versions) are read by hint, else by guess.
//
// A file that is damaged or not a database is moved aside as "settings.db.corrupt" (with its
// journal files), logged, and the settings start from their defaults. A file that could not be
// read for another reason (locked by another process, not readable) is left as it is: the
// provider writes nothing to it until a later `fetch` has read it, so the defaults in memory
// never replace the stored values.
#pragma once

#include <optional>
#include <string>

#include "platform/sqlite/sqlite.h"
#include "qvlib/settings/settingsprovider.h"

namespace qvlib::settings {

inline constexpr const char* settingsFileName = "settings.db";
inline constexpr const char* corruptFileSuffix = ".corrupt";
inline constexpr const char* typeSeparator = "!DB_TYPE_SEPERATOR!";

// The tagged form of a value (absent values are written bare as "nil").
std::string taggedText(const Value& value);
// The value a stored text stands for under an optional hint ("string", "number", "boolean");
// absent when a number is asked for and the text reads as none.
std::optional<Value> readStoredText(const std::string& stored, const std::optional<std::string>& hint);
// The number a text reads as: decimal with sign, fraction and exponent, or hexadecimal after
// "0x", with blanks around.
std::optional<Value> readNumber(const std::string& text);

class DBSettingsProvider : public SettingsProvider {
public:
    void fetch(const Value& hints) override;
    // Deletes the row of exactly this key.
    void deleteKey(const std::string& key) override;
    void saveKey(const std::string& key, const Value& value) override;
    void save(const Value& settings) override;

private:
    // Whether a write may go to the file; logs the refusal of `what` while it is unread.
    bool mayWrite(const std::string& what) const;
    // The connection of the writes, opened (with the table) when needed; false when it cannot be.
    bool openWriter();
    void closeWriter();

    bool unread_ = false;
    platform::sqlite::Database writer_;
    platform::sqlite::Statement upsert_;  // prepared on writer_, so declared after it
};

}  // namespace qvlib::settings
