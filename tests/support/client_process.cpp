#include "support/client_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

ClientRun runClientProcess(const std::string& arguments, const fs::path& outputFile, const std::string& prelude) {
    const std::string client = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GAME_BINARY_DIR +
                               "/src/kestrune' " + arguments;
    // With a prelude, the client's exit status comes back through its last output line.
    const std::string command =
        prelude.empty() ? client + " > '" + outputFile.string() + "' 2>&1"
                        : "( " + prelude + "; " + client + "; echo \"client exit $?\"; exit 0 ) 2>&1 | cat > '" +
                              outputFile.string() + "'";
    const int status = std::system(command.c_str());
    ClientRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    if (!prelude.empty()) {
        const auto line = run.output.rfind("client exit ");
        const int code = line == std::string::npos ? -1 : std::atoi(run.output.c_str() + line + 12);
        // A status above 128 is a signal: the client did not end normally.
        run.exitCode = code > 128 ? -1 : code;
    }
    return run;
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

ClientRun ClientProcessTest::runClient(const std::string& options, const std::string& prelude) {
    return runClientProcess("--headless --documents '" + (dir / "documents").string() + "' --server " +
                                backend.baseUrl() + " --tracking-server " + backend.baseUrl() + " " + options,
                            dir / "output.txt", prelude);
}

}  // namespace support
