#include "support/client_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace support {

namespace fs = std::filesystem;

namespace {

std::string clientCommand(const std::string& arguments, const fs::path& outputFile) {
    return std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec '") + GAME_BINARY_DIR + "/src/kestrune' " +
           arguments + " > '" + outputFile.string() + "' 2>&1";
}

std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ClientRun ended(int status, const fs::path& outputFile) {
    ClientRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = contentOf(outputFile);
    return run;
}

}  // namespace

ClientRun runClientProcess(const std::string& arguments, const fs::path& outputFile) {
    return ended(std::system(clientCommand(arguments, outputFile).c_str()), outputFile);
}

ClientRun runClientProcessUntil(const std::string& arguments, const fs::path& outputFile, const std::string& line,
                                int budgetMs) {
    const std::string command = clientCommand(arguments, outputFile);
    // What an earlier run wrote must not count for this one.
    std::error_code ignored;
    fs::remove(outputFile, ignored);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return {};
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(budgetMs);
    int status = 0;
    bool exited = false;
    while (Clock::now() < deadline && !(exited = ::waitpid(pid, &status, WNOHANG) == pid)) {
        if (contentOf(outputFile).find(line) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!exited) {
        ::kill(pid, SIGTERM);
        // A client that does not end within a generous while is stopped.
        const auto stopBy = Clock::now() + std::chrono::seconds(20);
        while (!(exited = ::waitpid(pid, &status, WNOHANG) == pid) && Clock::now() < stopBy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!exited) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
    return ended(status, outputFile);
}

void ClientProcessTest::SetUp() {
    dir = fs::temp_directory_path() / (name_ + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "documents");
    ASSERT_TRUE(backend.start());
}

void ClientProcessTest::TearDown() {
    backend.stop();
    fs::remove_all(dir);
}

std::string ClientProcessTest::clientArguments(const std::string& options) const {
    return "--headless --documents '" + (dir / "documents").string() + "' --server " + backend.baseUrl() +
           " --tracking-server " + backend.baseUrl() + " " + options;
}

ClientRun ClientProcessTest::runClient(const std::string& options) {
    return runClientProcess(clientArguments(options), dir / "output.txt");
}

ClientRun ClientProcessTest::runClientUntil(const std::string& options, const std::string& line, int budgetMs) {
    return runClientProcessUntil(clientArguments(options), dir / "output.txt", line, budgetMs);
}

}  // namespace support
