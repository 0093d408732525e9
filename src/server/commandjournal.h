// The player's commands that have not been answered yet, kept in the documents folder so that
// neither a reset of the request queue nor the end of the process loses them: each entry holds
// the command's path and fields, the sequence number it went out with (kept when it is sent
// again, so the backend applies it once), the account it was made for and how often the backend
// refused it for its session or account. The file also holds a floor for the sequence numbers,
// so that a new process never reuses a number an earlier one sent.
//
// The file is written on the worker thread, the latest state at a time; `whenKept` runs a
// callback once every change made so far is on disk (or its write failed), so a command goes out
// only when the next start would find it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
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
    CommandJournal();
    // What is not on disk yet is written at once.
    ~CommandJournal();
    CommandJournal(const CommandJournal&) = delete;
    CommandJournal& operator=(const CommandJournal&) = delete;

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
    // Runs `then` once every change made so far has been written (at once when it has).
    void whenKept(std::function<void()> then);
    // Whether a change still waits for its write.
    bool writing() const { return kept_ < changes_; }
    // False after a write of the file failed (a full or read-only documents folder).
    bool lastWriteSucceeded() const { return written_; }

    // What the worker thread and the journal share: the last change on disk, so that an older
    // write never replaces a newer one.
    struct Disk;

private:
    void save();
    std::optional<std::string> document() const;
    void startWrite();
    void writeEnded(std::uint64_t change, std::optional<std::string> failure);

    std::vector<JournalEntry> entries_;
    long long nextId_ = 1;
    long long floor_ = 0;
    bool written_ = true;
    std::uint64_t changes_ = 0;  // changes made
    std::uint64_t kept_ = 0;     // changes whose write has ended
    bool writeUnderWay_ = false;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> waiting_;
    std::shared_ptr<Disk> disk_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace server
