// The process state the benchmarks start from: every singleton reset and the runtime on a fresh
// virtual clock (as in the tests), so dispatch steps cost no real time; of the game's log only
// the errors are shown, on stderr.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_device.h"
#include "support/local_backend.h"

namespace bench {

void freshProcess();

// The client, built in this process as start-up builds it, pointed at the local backend and run
// on the virtual clock until it is in "SERVER_SYNCED"; false (printed) when it never gets there.
bool runClientUntilSynced(const std::string& backendUrl);

// A fresh process whose client, on a headless 320 x 480 device, is synchronised with the local
// backend, which this starts; null (printed) when any step fails. The backend outlives the run.
std::unique_ptr<platform::headless::HeadlessDevice> startSyncedClient(support::LocalBackend& backend);

}  // namespace bench
