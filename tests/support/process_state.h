// A fresh process state: every singleton reset and the runtime on a fresh virtual clock. The test
// fixture, the fuzz targets and the benchmarks start from it.
#pragma once

namespace support {

// Resets every singleton of the process; the runtime starts again on a fresh virtual clock.
void resetProcessState();

}  // namespace support
