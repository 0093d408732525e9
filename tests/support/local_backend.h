// The local backend (tools/devbackend) as a child process on 127.0.0.1, for end-to-end tests of
// the backend client, and the helpers that run the client's real HTTP stack on the virtual clock.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace support {

class LocalBackend {
public:
    // With a state file, the backend keeps its accounts there across restarts.
    explicit LocalBackend(std::string stateFile = {});
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    // Starts the process (on the port of an earlier start, else on an ephemeral port) and
    // waits until it listens, with the promotion offer switched off. False when it could not be
    // started.
    bool start();
    // Ends the process; the port stays closed until the next start.
    void stop();
    bool isRunning() const { return pid_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/"
    std::string baseUrl() const;
    // Posts to a control path ("fault", "config", "clear", "state"); the answer's JSON.
    nlohmann::json control(const std::string& action, const nlohmann::json& body = nlohmann::json::object());

private:
    std::string stateFile_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::thread drain_;
};

// Puts the real libcurl transport under the network layer, with frames that wait briefly for
// network activity, and points the client at the backend.
void useLocalBackend(const LocalBackend& backend);

// Advances the virtual clock frame by frame until done() holds or maxVirtualMs have passed;
// frames wait for the network while requests run. Returns done().
bool pumpUntil(const std::function<bool()>& done, double maxVirtualMs = 60000);

}  // namespace support
