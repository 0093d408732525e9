// What framework code needs to run outside the engine, as a command-line program. The flag
// `NO_SOLVARA` (`setNoSolvara`) chooses the mode once, at the first `load()`: offline, the shim
// hands out substitutes (a JSON coder, an HTTP client over plain sockets that completes inside the
// call, a message logger, no file system) and replaces the system services; otherwise it hands
// out the engine's own facilities and changes nothing. The self-test program has a shim of its own
// (tests/selftest/compat) that shares the offline JSON decoder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/value.h"

namespace compat {

// `NO_SOLVARA`: read once, by the first `load()`.
void setNoSolvara(bool set);
bool noSolvara();

// The offline JSON coder. `decodeOffline` resolves escapes and drops object members whose value
// is null (they stand for absent values); it throws std::runtime_error for text that is not JSON.
// Nothing encodes through the shim: `encodeOffline` answers "{}" for every value.
Value decodeOffline(const std::string& text);
std::string encodeOffline(const Value& value);

struct HttpResult {
    std::string response;  // the whole body, "" when there is none
    bool isError = true;   // unless the status lies in 200..299
    int status = -1;       // -1 when the exchange produced none
};
using HttpListener = std::function<void(const HttpResult& result)>;

struct Json {
    std::function<Value(const std::string& text)> decode;
    std::function<std::string(const Value& value)> encode;
};

// `request(url, method, listener, params)`: `params.headers` (a record, needed with a body) and
// `params.body` (a text). The offline facility sets "content-length" in those headers, runs the
// exchange to its end and calls the listener once before it returns.
struct Network {
    std::function<void(const std::string& url, const std::string& method, const HttpListener& listener, Value& params)>
        request;
};

// The file-system library; empty (no operations) offline.
struct FileSystem {
    std::function<std::optional<std::vector<std::string>>(const std::filesystem::path& folder)> list;
    std::function<bool(const std::filesystem::path& path)> isFolder;
    std::function<bool(const std::filesystem::path& path)> makeFolder;
    std::function<std::filesystem::path()> currentFolder;
};

struct MessageLogger {
    std::function<void(const std::string& text)> msg;
};

struct Shim {
    bool offline = false;
    Json json;
    Network network;
    std::optional<MessageLogger> log;  // offline only
    FileSystem fileSystem;
};

// The system services code outside the frame loop asks: the engine's until an offline shim is
// loaded, which answers the wall-clock time in whole seconds, every file name unchanged (files
// resolve against the current folder) and "" for every device-information key.
struct SystemServices {
    std::function<double()> getTimer;
    std::function<std::string(const std::string& fileName, const std::string& baseFolder)> pathForFile;
    std::function<std::string(const std::string& key)> getInfo;
};
const SystemServices& systemServices();

// The shim of the mode `NO_SOLVARA` chose at the first call; the banner line
// " *********** CONFIGURED NO-SOLVARA-MODE ********** " goes to the log when it loads offline.
const Shim& load();

// The plain-socket HTTP exchange of the offline facility (http addresses only).
HttpResult exchange(const std::string& url, const std::string& method, const Value& headers,
                    const std::optional<std::string>& body);

// Forgets the loaded shim and the flag (the test fixture calls this).
void resetForTests();

}  // namespace compat
