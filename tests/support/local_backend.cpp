#include "support/local_backend.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <httplib.h>

#include "appversion.h"
#include "platform/network/curl_transport.h"
#include "platform/network/network.h"
#include "platform/runtime/runtime.h"

extern char** environ;

namespace support {

namespace {

constexpr const char* backendBinary = GAME_BINARY_DIR "/tools/devbackend/devbackend";
constexpr int frameWaitMs = 5;

// Reads the child's log until the line that names the port, passing the text on to stderr.
// Raw reads: a FILE would hold its lock while blocked, and stdio flushes take every such lock.
int readPort(int fd) {
    std::string pending;
    char chunk[512];
    for (;;) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) return 0;
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, chunk, static_cast<std::size_t>(got));
        pending.append(chunk, static_cast<std::size_t>(got));
        int port = 0;
        const auto at = pending.find("devbackend: listening on http://127.0.0.1:");
        if (at != std::string::npos && pending.find('\n', at) != std::string::npos &&
            std::sscanf(pending.c_str() + at, "devbackend: listening on http://127.0.0.1:%d/", &port) == 1) {
            return port;
        }
    }
}

// Passes the child's further log on until it closes its end.
void drain(int fd) {
    char chunk[512];
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, chunk, static_cast<std::size_t>(got));
    }
    close(fd);
}

}  // namespace

LocalBackend::LocalBackend(std::string stateFile) : stateFile_(std::move(stateFile)) {}

LocalBackend::~LocalBackend() { stop(); }

std::string LocalBackend::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

bool LocalBackend::start() {
    if (pid_ > 0) return true;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
    std::vector<std::string> args = {backendBinary, "--port", std::to_string(port_)};
    if (!stateFile_.empty()) {
        args.push_back("--state-file");
        args.push_back(stateFile_);
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the log pipe is shared: the test's own output stays free of the child, so a test
    // runner never waits on a server left behind.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int spawned = posix_spawn(&pid_, backendBinary, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        pid_ = -1;
        return false;
    }
    port_ = readPort(pipeFds[0]);
    // The child's further lines are drained so that it never blocks on a full pipe.
    drain_ = std::thread(drain, pipeFds[0]);
    if (port_ == 0) {
        stop();
        return false;
    }
    // The promotion offer would stand over the screens the tests drive; a test that wants it
    // switches it on.
    control("config", {{"promotionPopup", false}});
    return true;
}

void LocalBackend::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (drain_.joinable()) drain_.join();
}

nlohmann::json LocalBackend::control(const std::string& action, const nlohmann::json& body) {
    httplib::Client client("127.0.0.1", port_);
    const auto result = client.Post("/_control/" + action, body.dump(), "application/json");
    if (!result || result->status != 200) return nullptr;
    return nlohmann::json::parse(result->body, nullptr, false);
}

void useLocalBackend(const LocalBackend& backend) {
    platform::network::Network::getInstance().setTransport(
        std::make_unique<platform::network::CurlTransport>(platform::network::CurlTransport::Options{frameWaitMs}));
    appversion::useServer(backend.baseUrl());
}

bool pumpUntil(const std::function<bool()>& done, double maxVirtualMs) {
    auto& runtime = platform::runtime::Runtime::getInstance();
    const double end = runtime.getTimer() + maxVirtualMs;
    while (!done() && runtime.getTimer() < end) runtime.advance(platform::runtime::Runtime::frameMs);
    return done();
}

}  // namespace support
