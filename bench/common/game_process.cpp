/*
 * Takes a benchmark from a reset process to a client in its synchronised state. The order matters:
 * the reset comes first, the backend must be running before the client is pointed at its address,
 * and the device exists before the start-up code runs. The reset and the client run are separate
 * functions, so a benchmark can install a transport of its own between them.
 */
#include "common/game_process.h"

#include <cstdio>

#include "entry.h"
#include "game/lifecyclemanager.h"
#include "platform/log.h"
#include "qvlib/tracking/trackingendpoints.h"
#include "support/local_backend.h"
#include "support/process_state.h"

namespace bench {

void freshProcess() {
    support::resetProcessState();
    // The tables stay readable: of the game's log only the errors are shown.
    platform::setLogSink([](platform::LogLevel level, const std::string& line) {
        if (level == platform::LogLevel::error) std::fprintf(stderr, "%s\n", line.c_str());
    });
}

bool runClientUntilSynced(const std::string& backendUrl) {
    qvlib::tracking::useTrackingServer(backendUrl);
    entry::run();
    // An unset state reads as an empty string, so the wait goes on until the manager has one.
    const auto state = [] { return game::LifecycleManager::getInstance().getCurrentState().value_or(""); };
    if (support::pumpUntil([&] { return state() == "SERVER_SYNCED"; }, 600000)) return true;
    std::fprintf(stderr, "bench: the client never synchronised (state %s)\n", state().c_str());
    return false;
}

std::unique_ptr<platform::headless::HeadlessDevice> startSyncedClient(support::LocalBackend& backend) {
    freshProcess();
    if (!backend.start()) {
        std::fprintf(stderr, "bench: the local backend did not start\n");
        return nullptr;
    }
    support::useLocalBackend(backend);
    auto device = platform::headless::HeadlessDevice::create(320, 480);
    // A null device ends the test before the client starts. When the client fails instead, the
    // device is destroyed on return, while the backend stays with the caller.
    if (!device || !runClientUntilSynced(backend.baseUrl())) return nullptr;
    return device;
}

}  // namespace bench
