/*
 * Runs the game client through a shell with its output sent to a file, then reads that file back
 * together with the exit status. One way blocks until the client ends; the other forks, polls the
 * file and ends the client with a signal once a condition holds or time runs out. The fixture adds
 * a folder and a local backend to both and builds the arguments from them, so the backend has to
 * be started before a client is run.
 */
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

// The client with the dummy drivers; `replacingTheShell` makes the shell's process the client's.
std::string clientCommand(const std::string& arguments, bool replacingTheShell = false) {
    return std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + (replacingTheShell ? "exec '" : "'") +
           GAME_BINARY_DIR + "/src/kestrune' " + arguments;
}

// A file that cannot be opened gives an empty string, which lets the polling loop read before the
// shell has created it.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ClientRun runClientProcess(const std::string& arguments, const fs::path& outputFile, const std::string& prelude) {
    const std::string client = clientCommand(arguments);
    // With a prelude, the client's exit status comes back through its last output line.
    const std::string command =
        prelude.empty() ? client + " > '" + outputFile.string() + "' 2>&1"
                        : "( " + prelude + "; " + client + "; echo \"client exit $?\"; exit 0 ) 2>&1 | cat > '" +
                              outputFile.string() + "'";
    const int status = std::system(command.c_str());
    ClientRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = contentOf(outputFile);
    if (!prelude.empty()) {
        const auto line = run.output.rfind("client exit ");
        // "client exit " is 12 characters long, so "client exit 3" gives 3, while "client exit
        // 139" ends up as -1 below. The last match is taken because the client may print the same
        // words itself.
        const int code = line == std::string::npos ? -1 : std::atoi(run.output.c_str() + line + 12);
        // A status above 128 is a signal: the client did not end normally.
        run.exitCode = code > 128 ? -1 : code;
    }
    return run;
}

ClientRun runClientProcessUntil(const std::string& arguments, const fs::path& outputFile, const std::string& line,
                                int budgetMs) {
    return runClientProcessUntil(
        arguments, outputFile, [&line](const std::string& output) { return output.find(line) != std::string::npos; },
        budgetMs);
}

ClientRun runClientProcessUntil(const std::string& arguments, const fs::path& outputFile,
                                const std::function<bool(const std::string& output)>& done, int budgetMs,
                                int stopSignal) {
    // With exec the forked pid becomes the client's own, so the signals below reach it and not a
    // shell in between.
    const std::string command = clientCommand(arguments, true) + " > '" + outputFile.string() + "' 2>&1";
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
    // waitpid gives 0 while the client runs and its pid once it has ended. The result is kept,
    // because a reaped child must be neither signalled nor waited for again.
    while (Clock::now() < deadline && !(exited = ::waitpid(pid, &status, WNOHANG) == pid)) {
        // The client may also end before this holds, so a caller has to look at the output to know
        // whether it did.
        if (done(contentOf(outputFile))) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!exited) {
        ::kill(pid, stopSignal);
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
    ClientRun run;
    // A client killed by the signal reports -1; one that handles it and exits reports its own
    // code.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = contentOf(outputFile);
    return run;
}

void ClientProcessTest::SetUp() {
    dir = fs::temp_directory_path() / (name_ + "_" + std::to_string(::getpid()));
    // Clears what an earlier process with the same pid may have left.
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

ClientRun ClientProcessTest::runClient(const std::string& options, const std::string& prelude) {
    return runClientProcess(clientArguments(options), dir / "output.txt", prelude);
}

ClientRun ClientProcessTest::runClientUntil(const std::string& options, const std::string& line, int budgetMs) {
    return runClientProcessUntil(clientArguments(options), dir / "output.txt", line, budgetMs);
}

ClientRun ClientProcessTest::runClientUntil(const std::string& options,
                                            const std::function<bool(const std::string& output)>& done, int budgetMs,
                                            int stopSignal) {
    return runClientProcessUntil(clientArguments(options), dir / "output.txt", done, budgetMs, stopSignal);
}

}  // namespace support
