/*
 * Keeps the open commands in memory and mirrors them to one JSON file. A change that belongs on
 * disk goes through save, which raises changes_ and starts a write unless one is under way. When a
 * write ends, writeEnded raises kept_, starts the next write if changes came in meanwhile and then
 * runs the callbacks that were due. load overwrites the sequence floor, so it belongs before the
 * first numberUsed.
 */
#include "server/commandjournal.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/workerthread.h"
#include "server/serverlog.h"

namespace server {

namespace {

using platform::files::BaseDir;
using platform::files::Files;


constexpr auto filePermissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

}  // namespace

// Shared by pointer because a job on the worker may outlive the journal; the mutex keeps it apart
// from the write the destructor makes.
struct CommandJournal::Disk {
    std::mutex mutex;
    std::uint64_t change = 0;

    // Writes the document of `change` unless a later one is on disk already.
    std::optional<std::string> write(std::uint64_t of, const std::filesystem::path& path, const std::string& text) {
        std::lock_guard lock(mutex);
        // If change 7 is through already, a late job holding change 5 writes nothing, and nullopt
        // tells its caller of no failure.
        if (of <= change) return std::nullopt;
        change = of;
        return platform::files::writeAtomicallyOrFail(path, text, filePermissions);
    }
};

CommandJournal::CommandJournal() : disk_(std::make_shared<Disk>()) {}

CommandJournal::~CommandJournal() {
    // A job for the same change may still be queued: whichever of the two comes second is skipped
    // by Disk::write.
    if (!writing()) return;
    if (const auto path = Files::getInstance().pathFor(BaseDir::documents, fileName))
        if (const auto text = document()) disk_->write(changes_, *path, *text);
}

void CommandJournal::load() {
    const auto text = Files::getInstance().read(BaseDir::documents, fileName);
    if (!text) return;
    const auto parsed = platform::json::parse(*text);
    if (!parsed || !parsed.value->is_object()) {
        serverLogger().error("The pending commands in", fileName, "cannot be read; they are replaced at the next write");
        return;
    }
    const Value& document = *parsed.value;
    if (document.value("sequenceFloor", Value()).is_number_integer()) floor_ = document["sequenceFloor"].get<long long>();
    const Value& commands = document.value("commands", Value());
    if (!commands.is_array()) return;
    for (const Value& command : commands) {
        if (!command.is_object() || !command.value("action", Value()).is_string()) continue;
        JournalEntry entry;
        // Ids are given anew in each run and are not in the file, so an id means nothing to the
        // next process.
        entry.id = nextId_++;
        entry.action = command["action"].get<std::string>();
        entry.parameters = command.value("parameters", Value::object());
        if (!entry.parameters.is_object()) entry.parameters = Value::object();
        if (command.value("sequence", Value()).is_number_integer()) entry.sequence = command["sequence"].get<long long>();
        if (command.value("account", Value()).is_string()) entry.account = command["account"].get<std::string>();
        entries_.push_back(std::move(entry));
    }
    if (!entries_.empty()) serverLogger().info("Pending commands kept from the last run:", entries_.size());
}

// The pointer aims into the vector, so adding or removing an entry can invalidate it; use it
// before the next change.
JournalEntry* CommandJournal::find(long long id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const JournalEntry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

long long CommandJournal::add(const std::string& action, const Value& parameters, const std::string& account) {
    entries_.push_back({nextId_, action, parameters, std::nullopt, account, 0});
    save();
    return nextId_++;
}

void CommandJournal::setSequence(long long id, long long sequence) {
    // Setting the number an entry already has costs no write.
    if (auto* entry = find(id); entry && entry->sequence != sequence) {
        entry->sequence = sequence;
        save();
    }
}

// The count is not part of the document, so it needs no save and starts at 0 again in the next
// run. An unknown id also gives 0.
int CommandJournal::refuse(long long id) {
    auto* entry = find(id);
    if (!entry) return 0;
    ++entry->refusals;
    return entry->refusals;
}

void CommandJournal::remove(long long id) {
    const auto before = entries_.size();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const JournalEntry& e) { return e.id == id; }),
                   entries_.end());
    if (entries_.size() != before) save();
}

void CommandJournal::numberUsed(long long number) {
    // With the floor at 200, numbers up to 199 cause no write; number 200 raises it to 300.
    if (number < floor_) return;
    floor_ = number + sequenceBlock;
    save();
}

std::optional<std::string> CommandJournal::document() const {
    Value commands = Value::array();
    for (const auto& entry : entries_) {
        Value command = {{"action", entry.action}, {"parameters", entry.parameters}, {"account", entry.account}};
        // Left out while no number is assigned, which load turns back into nullopt.
        if (entry.sequence) command["sequence"] = *entry.sequence;
        commands.push_back(std::move(command));
    }
    const Value document = {{"sequenceFloor", floor_}, {"commands", std::move(commands)}};
    try {
        // dump throws on text that is not valid UTF-8; startWrite reports the nullopt as a failed
        // write.
        return document.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void CommandJournal::save() {
    ++changes_;
    if (!writeUnderWay_) startWrite();
}

// One write at a time, of the latest state: the changes made while it runs go in the next one.
void CommandJournal::startWrite() {
    // Number and text are taken together, so the job works on a fixed copy and never reads the
    // entries from the worker thread.
    const std::uint64_t change = changes_;
    const auto path = Files::getInstance().pathFor(BaseDir::documents, fileName);
    const auto text = document();
    if (!path || !text) {
        writeEnded(change, path ? "a command holds text that is not UTF-8" : "no documents folder");
        return;
    }
    auto& worker = qvlib::utils::WorkerThread::getInstance();
    if (!worker.threaded()) {
        // On the virtual clock the write is made at once, so a command goes out when it did
        // before the journal was written off the frame.
        writeEnded(change, disk_->write(change, *path, *text));
        return;
    }
    writeUnderWay_ = true;
    auto failure = std::make_shared<std::optional<std::string>>();
    worker.post(
        [disk = disk_, change, path = *path, text = *text, failure] { *failure = disk->write(change, path, text); },
        lifetime_.guard([this, change, failure] {
            writeUnderWay_ = false;
            writeEnded(change, *failure);
        }));
}

void CommandJournal::writeEnded(std::uint64_t change, std::optional<std::string> failure) {
    // Said once per row of failed writes: a full disk is not logged at every tap.
    if (failure && written_) serverLogger().error("The pending commands cannot be written to the documents folder:", *failure);
    written_ = !failure;
    // A failed write counts as ended too, otherwise the commands waiting for it would never go
    // out; written_ tells the difference.
    kept_ = std::max(kept_, change);
    std::vector<std::function<void()>> due;
    std::erase_if(waiting_, [&](auto& waiting) {
        // With kept_ at 5, callbacks registered at changes 4 and 5 are due and one registered at 6
        // stays.
        if (waiting.first > kept_) return false;
        due.push_back(std::move(waiting.second));
        return true;
    });
    if (writing() && !writeUnderWay_) startWrite();
    // Run last, from a list of their own, because a callback may add a command or call whenKept
    // and so alter waiting_.
    for (auto& then : due) then();
}

void CommandJournal::whenKept(std::function<void()> then) {
    if (!writing()) {
        then();
        return;
    }
    // Tied to the present change number, so later changes do not put the callback off.
    waiting_.emplace_back(changes_, std::move(then));
}

}  // namespace server
