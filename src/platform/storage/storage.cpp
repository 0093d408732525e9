/*
 * Keeps text values by key in memory and as one JSON object in a main file, with a second file as
 * a copy. The first get, set or remove loads them, falling back on the copy when the main file is
 * missing or damaged. A change is made on a duplicate of the map, saved, and taken over in memory
 * only when the main file was written. Damage found while loading sets `damaged_`, and save() then
 * writes nothing until the damaged file has been renamed or is found gone.
 */
#include "platform/storage/storage.h"

#include "platform/singleton.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace platform::storage {

namespace fs = std::filesystem;
using files::BaseDir;
using files::Files;

namespace {
using ProtectedStorageSlot = platform::Singleton<ProtectedStorage, platform::SingletonTier::engine>;
}  // namespace

ProtectedStorage& ProtectedStorage::getInstance() {
    return ProtectedStorageSlot::get([] { return new ProtectedStorage(); });
}

void ProtectedStorage::resetForTests() { ProtectedStorageSlot::reset(); }

namespace {

// The values of one storage file; nothing and why when it is there but not readable as one.
struct FileRead {
    bool present = false;
    std::optional<std::map<std::string, std::string, std::less<>>> values;
    std::string damage;
};

// There are three outcomes: not present, present with `values`, or present with `damage` saying
// why not. symlink_status does not follow links, so a link to nowhere counts as present and is
// reported as "not a file" instead of passing for a missing file.
FileRead readStorageFile(const char* name) {
    FileRead read;
    auto& files = Files::getInstance();
    const auto path = files.pathFor(BaseDir::documents, name);
    std::error_code ec;
    if (!path || !fs::exists(fs::symlink_status(*path, ec))) return read;
    read.present = true;
    if (!fs::is_regular_file(*path, ec)) {
        read.damage = "not a file";
        return read;
    }
    const auto text = files.read(BaseDir::documents, name);
    if (!text) {
        read.damage = "unreadable";
        return read;
    }
    const auto parsed = json::parse(*text);
    if (!parsed || !parsed.value->is_object()) {
        // Emptiness is tested first because empty text fails to parse too and would otherwise show
        // the parser's message.
        read.damage = text->empty() ? "empty" : parsed ? "not an object" : parsed.error;
        return read;
    }
    std::map<std::string, std::string, std::less<>> values;
    for (const auto& [key, value] : parsed.value->items()) {
        // One wrong value rejects the whole file: {"a":"x","b":1} yields no values at all, not
        // even "a", so a partly read set is never taken for the full one.
        if (!value.is_string()) {
            read.damage = "a value that is not text";
            return read;
        }
        values[key] = value.get<std::string>();
    }
    read.values = std::move(values);
    return read;
}

}  // namespace

void ProtectedStorage::load() {
    if (loaded_) return;
    // Set before reading, so the files are read once per instance, whatever comes of it.
    loaded_ = true;
    const FileRead main = readStorageFile(fileName);
    // An empty object is a valid state, reached by removing the last key, and the copy does not
    // overrule it.
    if (main.values) {
        values_ = std::move(*main.values);
        return;
    }
    if (!main.damage.empty()) reportDamage(main.damage);
    // A damaged or removed file does not take the secrets with it while the copy holds them.
    FileRead copy = readStorageFile(copyFileName);
    // With neither file there, as on a first start, this is skipped and the map stays empty
    // without a log line.
    if (copy.values && !copy.values->empty()) {
        values_ = std::move(*copy.values);
        log(LogLevel::warning, std::string("protected storage: ") + fileName + (main.present ? " is damaged" : " is missing") +
                                "; its " + std::to_string(values_.size()) + " values are read from " + copyFileName);
        // Written back at once: the damaged file goes aside, and the file holds the values again.
        save(values_);
    }
}

void ProtectedStorage::reportDamage(const std::string& what) {
    log(LogLevel::error, std::string("protected storage ") + fileName + " is damaged (" + what +
                             "); it is kept aside at the next write, and its secrets are not read");
    damaged_ = true;
}

// GCC 12 at -O2 reports an overlapping copy inside the concatenation of a one-character literal
// with a string below that cannot happen (GCC bug 105329).
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Every damaged file keeps a name of its own: ".corrupt", then ".corrupt-2" and on, so a later
// damage never replaces what an earlier one kept.
bool ProtectedStorage::moveDamagedAside(const fs::path& path) {
    std::error_code ec;
    // The damaged file has gone since it was read, so there is nothing to keep and writing may go
    // on.
    if (!fs::exists(fs::symlink_status(path, ec))) {
        damaged_ = false;
        return true;
    }
    for (int number = 1; number <= maxKeptAside; ++number) {
        const fs::path aside = path.string() + ".corrupt" + (number == 1 ? "" : "-" + std::to_string(number));
        // A taken name is skipped, since a rename could replace what it holds: with ".corrupt"
        // present, number 2 gives ".corrupt-2". Links to nowhere count as taken too.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) break;
        log(LogLevel::error, std::string("protected storage: the damaged ") + fileName + " is kept as " +
                                 aside.filename().string());
        damaged_ = false;
        return true;
    }
    // Reached when a rename failed or all `maxKeptAside` names are taken. `damaged_` stays true,
    // so the next save tries again.
    log(LogLevel::error, std::string("protected storage: the damaged ") + fileName +
                             " could not be kept aside; nothing is written over it");
    return false;
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic pop
#endif

bool ProtectedStorage::save(const Values& values) {
    auto& files = Files::getInstance();
    const auto path = files.pathFor(BaseDir::documents, fileName);
    if (!path) return false;
    // This has to come before the write below, which would otherwise replace the damaged file and
    // lose what could still be repaired.
    if (damaged_ && !moveDamagedAside(*path)) return false;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) document[key] = value;
    std::string text;
    try {
        // dump() throws on text that is not valid UTF-8, such as a lone 0xFF byte. It runs before
        // either file is written, so such a value never reaches the disk.
        text = document.dump();
    } catch (const nlohmann::json::exception&) {
        log(LogLevel::error, "protected storage takes only UTF-8 text; nothing was written");
        return false;
    }
    const auto owner = fs::perms::owner_read | fs::perms::owner_write;
    if (!files::writeAtomically(*path, text, owner)) return false;
    const auto copy = files.pathFor(BaseDir::documents, copyFileName);
    // The copy follows only after the main file is written, and the main file alone decides the
    // result.
    if (copy) files::writeAtomically(*copy, text, owner);
    return true;
}

std::optional<std::string> ProtectedStorage::get(std::string_view key) {
    load();
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool ProtectedStorage::set(std::string_view key, std::string_view value) {
    load();
    // Working on a duplicate means that after a failed save get() still answers the old value.
    Values values = values_;
    values[std::string(key)] = std::string(value);
    if (!save(values)) return false;
    values_ = std::move(values);
    return true;
}

bool ProtectedStorage::remove(std::string_view key) {
    load();
    Values values = values_;
    const auto it = values.find(key);
    // Removing a key that is not there counts as success and writes nothing.
    if (it == values.end()) return true;
    values.erase(it);
    if (!save(values)) return false;
    values_ = std::move(values);
    return true;
}

}  // namespace platform::storage
