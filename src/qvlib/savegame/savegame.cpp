/*
 * Turns one in-memory record into a JSON file and back, spreading the saves over numbered slots
 * when a rotation is set. Loading and the existence check both run the slot search first, and the
 * slot it finds is where the next save counts on from. Each save stamps the record with the
 * current second, which is what the search compares.
 */
#include "qvlib/savegame/savegame.h"

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "qvlib/logging/logger.h"
#include "qvlib/savegame/init.h"
#include "qvlib/savegame/savegamelog.h"
#include "qvlib/valuefields.h"

namespace qvlib::savegame {

namespace {

using platform::files::BaseDir;
using platform::files::Files;


std::int64_t nowSeconds() { return platform::runtime::Runtime::getInstance().wallClockSeconds(); }

// Gives nothing for a file that cannot be read, but a null value for text that does not decode.
std::optional<Value> decodedFile(const std::string& name) {
    const auto text = Files::getInstance().read(BaseDir::documents, name);
    if (!text) return std::nullopt;
    auto parsed = platform::json::parse(*text);
    if (!parsed) return Value();
    return std::move(*parsed.value);
}

}  // namespace

// Recurses only where both sides hold a record; anything else, arrays included, is replaced whole.
// Merging {"a":{"x":5}} into {"a":{"x":1,"y":2}} gives {"a":{"x":5,"y":2}}.
void mergeInto(Value& target, const Value& source) {
    if (!source.is_object() || !target.is_object()) {
        target = source;
        return;
    }
    for (const auto& [key, value] : source.items()) {
        if (value.is_object() && target.contains(key) && target[key].is_object()) mergeInto(target[key], value);
        else target[key] = value;
    }
}

SaveGame::SaveGame(std::string fileName, int rotation)
    : saveTable({{"lastSaveInSeconds", nowSeconds()}}), fileName_(std::move(fileName)), rotation_(rotation) {}

std::string SaveGame::slotFile(int slot) const { return slot == 0 ? fileName_ : fileName_ + std::to_string(slot); }

std::string SaveGame::fileToRead() {
    if (!rotating()) return fileName_;
    double best = 0;
    int newest = 0;
    for (int slot = 1; slot <= rotation_; ++slot) {
        const auto record = decodedFile(slotFile(slot));
        if (!record) continue;
        const auto time = numberField(*record, "lastSaveInSeconds");
        // Times 100, 250 and 250 in slots 1 to 3 select slot 3, since a tie moves on to the later
        // slot.
        if (time && *time >= best) {
            best = *time;
            newest = slot;
        }
    }
    slot_ = newest;
    return slotFile(newest);
}

std::optional<bool> SaveGame::load(Value* target) {
    const std::string file = fileToRead();
    savegameLog({"(trying to) load from", file, ", using rotation:", rotating()});
    const auto text = Files::getInstance().read(BaseDir::documents, file);
    if (!text) return std::nullopt;
    auto parsed = platform::json::parse(*text);
    if (!parsed || !parsed.value->is_object()) {
        savegameLogger().error("The save file", file, "does not hold a record; nothing was loaded");
        return false;
    }
    mergeInto(target ? *target : saveTable, *parsed.value);
    return true;
}

bool SaveGame::hasSaveGame() { return Files::getInstance().exists(BaseDir::documents, fileToRead()); }

bool SaveGame::save(Value* record) {
    std::string file = fileName_;
    if (rotating()) {
        // Wraps round the slots: with a rotation of 3, slot 2 leads to 3 and slot 3 to 1, while an
        // unset slot or the base file (0) leads to 1.
        const int next = slot_.value_or(0) % rotation_ + 1;
        slot_ = next;
        file = slotFile(next);
    }
    savegameLog({"save to", file, ", using rotation:", rotating()});
    Value& saved = record ? *record : saveTable;
    if (!saved.is_object()) saved = Value::object();
    saved["lastSaveInSeconds"] = nowSeconds();
    if (!Files::getInstance().write(BaseDir::documents, file, saved.dump())) {
        savegameLogger().error("The save file", file, "could not be written");
        return false;
    }
    return true;
}

}  // namespace qvlib::savegame
