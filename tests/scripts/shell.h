// Runs a bash script of the scripts' tests and collects what it writes.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace scripts_test {

inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

struct ShellRun {
    std::string output;  // both streams
    int status = -1;     // the exit status, -1 when the script did not exit normally
};

inline ShellRun runBash(const std::string& script) {
    ShellRun run;
    const std::string command = "bash -c " + quoted(script) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int wait = pclose(pipe);
    if (wait != -1 && WIFEXITED(wait)) run.status = WEXITSTATUS(wait);
    return run;
}

}  // namespace scripts_test
