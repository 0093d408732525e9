// The local backend for the run command and the end-to-end tests.
//
//   devbackend [--port N] [--port-file FILE] [--state-file FILE]
//   devbackend --pictures      prints the list of the pictures it serves (the build paints them)
//
// --port 0 (the default) takes any free port; --port-file writes the bound port to FILE once
// the server listens. SIGTERM and SIGINT stop it, and so does the end of the process that
// started it (a test that crashed leaves no server behind).
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "analytics_routes.h"
#include "command_support.h"
#include "game_backend.h"
#include "model_routes.h"
#include "picture_list.h"
#include "promotion_samples.h"
#include "server.h"
#include "splashpage_samples.h"

namespace {

struct Options {
    int port = 0;
    std::string portFile;
    std::string stateFile;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535) return std::nullopt;
            options.port = static_cast<int>(port);
        } else if (arg == "--port-file") {
            options.portFile = argv[++i];
        } else if (arg == "--state-file") {
            options.stateFile = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// Written through a temporary file, so a reader never sees a partial number.
bool writePortFile(const std::string& path, int port) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << port << "\n";
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--pictures") {
        std::printf("%s\n", devbackend::pictureList().dump(1).c_str());
        return 0;
    }
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: devbackend [--port N] [--port-file FILE] [--state-file FILE] | --pictures\n");
        return 2;
    }

    // The signals are taken by sigwait below, on this thread, while the server runs on another.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);

    devbackend::Server server;
    devbackend::GameBackend game({options->stateFile});
    devbackend::AnalyticsRoutes analytics;
    devbackend::ModelRoutes model;
    analytics.mount(server.http());  // before the game's catch-all route
    model.mount(server.http(), [&game](const std::string& path) { return game.pictureFault(path); });
    devbackend::mountPromotionImages(server.http());
    devbackend::mountSplashpageSamples(server.http());
    game.mount(server.http());
    const int port = server.bind(options->port);
    if (port <= 0) {
        std::fprintf(stderr, "devbackend: could not listen on 127.0.0.1:%d\n", options->port);
        return 1;
    }
    if (!options->portFile.empty() && !writePortFile(options->portFile, port)) {
        std::fprintf(stderr, "devbackend: could not write %s\n", options->portFile.c_str());
        return 1;
    }
    devbackend::setModelHost("127.0.0.1:" + std::to_string(port));
    std::fprintf(stderr, "devbackend: listening on http://127.0.0.1:%d/\n", port);

    // A server that ends by itself (a failed listen) wakes the waiting main thread too.
    std::atomic<bool> ended = false;
    std::atomic<bool> failed = false;
    std::thread serving([&] {
        failed = !server.run();
        ended = true;
        kill(getpid(), SIGTERM);
    });
    int received = 0;
    sigwait(&stopSignals, &received);
    while (!ended && !server.isRunning()) std::this_thread::yield();
    if (!ended) server.stop();
    serving.join();
    std::fprintf(stderr, "devbackend: stopped\n");
    return failed ? 1 : 0;
}
