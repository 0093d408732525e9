// The run command's local backend (scripts/lib/local_backend.sh): a documents directory keeps
// its backend's port from run to run while the port is free, so the client's cached game data
// stays valid; when another program holds the port, the backend takes a new one and keeps that.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scripts/shell.h"

namespace {

namespace fs = std::filesystem;

struct Start {
    int port = 0;
    std::string output;  // both streams of the start
};

using scripts_test::quoted;

// One run's start: the backend starts for the documents directory, says its port and stops.
Start startFor(const fs::path& documents, const fs::path& runs) {
    const std::string script = "source " + quoted(GAME_SOURCE_DIR "/scripts/lib/local_backend.sh") +
                               " && start_local_backend " + quoted(GAME_BINARY_DIR "/tools/devbackend/devbackend") +
                               " " + quoted(documents.string()) + " " + quoted(runs.string()) +
                               " && echo \"port=$backend_port\" && kill $backend_pid && wait $backend_pid";
    Start start;
    start.output = scripts_test::runBash(script).output;
    const auto at = start.output.find("port=");
    if (at != std::string::npos) start.port = std::stoi(start.output.substr(at + 5));
    return start;
}

// A listening socket on the loopback port, held for the test's scope.
class HeldPort {
public:
    explicit HeldPort(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        held_ = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::listen(socket_, 1) == 0;
    }
    ~HeldPort() {
        if (socket_ >= 0) ::close(socket_);
    }
    bool held() const { return held_; }

private:
    int socket_;
    bool held_ = false;
};

class LocalBackendScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    const fs::path dir = fs::temp_directory_path() / ("local_backend_script_test_" + std::to_string(::getpid()));
    const fs::path runs = dir / "runs";
};

TEST_F(LocalBackendScriptTest, ADocumentsDirectoryKeepsItsPortWhileItIsFree) {
    const Start first = startFor(dir / "documents", runs);
    ASSERT_GT(first.port, 0) << first.output;
    const Start second = startFor(dir / "documents", runs);
    EXPECT_EQ(second.port, first.port) << second.output;
}

TEST_F(LocalBackendScriptTest, ATakenPortIsReplacedAndTheNewOneKept) {
    const Start first = startFor(dir / "documents", runs);
    ASSERT_GT(first.port, 0) << first.output;
    int replacement = 0;
    {
        const HeldPort taken(first.port);
        ASSERT_TRUE(taken.held());
        const Start second = startFor(dir / "documents", runs);
        replacement = second.port;
        ASSERT_GT(replacement, 0) << second.output;
        EXPECT_NE(replacement, first.port);
        EXPECT_NE(second.output.find("port " + std::to_string(first.port) + " is taken"), std::string::npos)
            << second.output;
    }
    EXPECT_EQ(startFor(dir / "documents", runs).port, replacement);
}

}  // namespace
