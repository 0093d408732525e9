// The player's commands that have not been answered yet, kept in the documents folder so that
// neither a reset of the request queue nor the end of the process loses them: each entry holds
// the command's path and fields, the sequence number it went out with (kept when it is sent
// again, so the backend applies it once), the account it was made for and how often the backend
// refused it for its session or account. The file also holds a floor for the sequence numbers,
// so that a new process never reuses a number an earlier one sent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace server {

struct JournalEntry {
    long long id = 0;
    std::string action;
    Value parameters;
    std::optional<long long> sequence;
    std::string account;  // empty: made before any account existed
    int refusals = 0;
};

class CommandJournal {
public:
    static constexpr const char* fileName = "pending_commands.json";
    // Numbers reserved ahead per write of the floor.
    static constexpr long long sequenceBlock = 100;

    // Reads the file; a damaged one is logged and set aside in memory (it is replaced at the
    // next write).
    void load();
    const std::vector<JournalEntry>& entries() const { return entries_; }
    JournalEntry* find(long long id);
    long long add(const std::string& action, const Value& parameters, const std::string& account);
    void setSequence(long long id, long long sequence);
    // Counts a refusal; the new count.
    int refuse(long long id);
    void remove(long long id);
    // The first number a new process may use; raised (and written) as numbers reach it.
    long long sequenceFloor() const { return floor_; }
    void numberUsed(long long number);
    // False after a write of the file failed (a full or read-only documents folder).
    bool lastWriteSucceeded() const { return written_; }

private:
    void save();

    std::vector<JournalEntry> entries_;
    long long nextId_ = 1;
    long long floor_ = 0;
    bool written_ = true;
};

}  // namespace server
