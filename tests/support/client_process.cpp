#include "support/client_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace support {

namespace fs = std::filesystem;

ClientRun runClientProcess(const std::string& arguments, const fs::path& outputFile) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + GAME_BINARY_DIR +
                                "/src/kestrune' " + arguments + " > '" + outputFile.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ClientRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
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

ClientRun ClientProcessTest::runClient(const std::string& options) {
    return runClientProcess("--headless --documents '" + (dir / "documents").string() + "' --server " +
                                backend.baseUrl() + " --tracking-server " + backend.baseUrl() + " " + options,
                            dir / "output.txt");
}

}  // namespace support
