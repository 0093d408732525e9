// One record of a game's own progress, saved as a JSON file in the documents directory. With a
// rotation count n above 1 the saves go round the slot files "<name>1" ... "<name>n" and `load`
// reads the newest of them by `lastSaveInSeconds` (the higher slot on equal times), falling back
// to the base file "<name>" when no slot holds a usable save.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib::savegame {

class SaveGame {
public:
    SaveGame(std::string fileName, int rotation);

    // Reads the current or newest save into `target` (default `saveTable`), merging nested
    // records into the existing ones: true when read, false when the file's text does not decode
    // (the target is unchanged), nothing when no file could be opened.
    std::optional<bool> load(Value* target = nullptr);
    // True when the file that `load` would read exists.
    bool hasSaveGame();
    // Writes the record (default `saveTable`) with `lastSaveInSeconds` set to now, to the next
    // slot with rotation; false when the file could not be written (logged).
    bool save(Value* record = nullptr);

    // The file `load` reads and the slot it belongs to (0: the base file); unset before the
    // first search.
    const std::optional<int>& currentSlot() const { return slot_; }

    Value saveTable;

private:
    bool rotating() const { return rotation_ > 1; }
    std::string slotFile(int slot) const;
    // With rotation: finds the newest slot and makes it current (0 when none qualifies).
    std::string fileToRead();

    std::string fileName_;
    int rotation_;
    std::optional<int> slot_;
};

// Copies `source` into `target`: keys of the source overwrite, nested records merge into the
// existing nested records, keys absent from the source keep their values.
void mergeInto(Value& target, const Value& source);

}  // namespace qvlib::savegame
