// The worker thread that decodes image files ahead of their first use. Files are queued by the
// key their user will ask for; the thread runs while the queue holds any and then ends. Taking a
// key hands over its pixels once decoded (waiting while the thread decodes it), or drops it from
// the queue; the pixels come with the file's size and time of its last change as the thread found
// them, so a file changed since is not taken for the one decoded.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/draw/png_decoding.h"

namespace platform::draw {

struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed{};
    bool operator==(const FileStamp&) const = default;
};
// Nothing for a path that is not a regular file.
std::optional<FileStamp> stampOf(const std::string& file);

class DecodeWorker {
public:
    static DecodeWorker& getInstance();
    ~DecodeWorker();

    void add(const std::string& key, const std::string& file);
    // Whether the key is queued, being decoded or decoded and not taken yet.
    bool holds(const std::string& key);
    // Whether the key's pixels are decoded and not taken yet.
    bool decoded(const std::string& key);

    struct Decoded {
        PngPixels pixels;
        FileStamp stamp;
    };
    // The key's decoded pixels; nothing for a key not added, dropped from the queue, or whose file
    // the thread could not decode.
    std::optional<Decoded> take(const std::string& key);

private:
    struct Job {
        std::string key;
        std::string file;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<Job> queue_;
    std::optional<std::string> current_;
    std::map<std::string, Decoded> done_;  // what the thread could decode
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::draw
