/*
 * Decodes queued files on one background thread and hands the pixels to whoever takes their key.
 * One mutex guards the queue, the key in progress and the finished results, and it is free while a
 * file is read and decoded, so other calls need not wait for that work. The thread ends when the
 * queue runs dry, and a later add starts a new one.
 */
#include "platform/draw/decode_worker.h"

#include <algorithm>

namespace platform::draw {

std::optional<FileStamp> stampOf(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    FileStamp stamp{std::filesystem::file_size(file, ec), std::filesystem::last_write_time(file, ec)};
    if (ec) return std::nullopt;
    return stamp;
}

DecodeWorker& DecodeWorker::getInstance() {
    // Ends with the program: its destructor waits for the file being decoded.
    static DecodeWorker worker;
    return worker;
}

DecodeWorker::~DecodeWorker() {
    {
        // The join below must come after this lock is released, because run needs the mutex to
        // store its result and end.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    if (thread_.joinable()) thread_.join();
}

void DecodeWorker::add(const std::string& key, const std::string& file) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back({key, file});
    if (running_) return;
    // A thread that ended after its last job is joined before the next one starts.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

bool DecodeWorker::holds(const std::string& key) {
    std::lock_guard lock(mutex_);
    return current_ == key || done_.count(key) ||
           std::any_of(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
}

bool DecodeWorker::decoded(const std::string& key) {
    std::lock_guard lock(mutex_);
    return done_.count(key) != 0;
}

std::optional<DecodeWorker::Decoded> DecodeWorker::take(const std::string& key) {
    std::unique_lock lock(mutex_);
    // A job still queued is dropped, so the wait concerns only a file already being decoded.
    std::erase_if(queue_, [&](const Job& job) { return job.key == key; });
    finished_.wait(lock, [&] { return current_ != key; });
    auto node = done_.extract(key);
    if (node.empty()) return std::nullopt;
    return std::move(node.mapped());
}

void DecodeWorker::run() {
    std::unique_lock lock(mutex_);
    while (!queue_.empty() && !stopping_) {
        const Job job = std::move(queue_.front());
        queue_.pop_front();
        current_ = job.key;
        lock.unlock();
        std::optional<PngPixels> pixels;
        // Read before decoding, so a file rewritten meanwhile keeps the older stamp and compares
        // as changed.
        const auto stamp = stampOf(job.file);
        try {
            if (stamp) pixels = decodePng(job.file);
        } catch (const std::bad_alloc&) {
            pixels.reset();  // left to the usual loading
        }
        lock.lock();
        // Stored under the same lock that clears current_, so a waiting take finds the pixels as
        // soon as it wakes.
        if (pixels) done_.insert_or_assign(job.key, Decoded{std::move(*pixels), *stamp});
        current_.reset();
        finished_.notify_all();
    }
    running_ = false;
}

}  // namespace platform::draw
