// The process state the benchmarks start from: every singleton reset and the runtime on a fresh
// virtual clock (as in the tests), so dispatch steps cost no real time; of the game's log only
// the errors are shown, on stderr.
#pragma once

#include <string>

namespace bench {

void freshProcess();

// The client, built in this process as start-up builds it, pointed at the local backend and run
// on the virtual clock until it is in "SERVER_SYNCED"; false (printed) when it never gets there.
bool runClientUntilSynced(const std::string& backendUrl);

}  // namespace bench
