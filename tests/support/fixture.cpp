#include "support/fixture.h"

#include "platform/runtime/runtime.h"

namespace support {

void resetProcessState() {
    // Singletons first (they may cancel timers on the old runtime), the runtime last.
    platform::runtime::Runtime::resetForTests();
}

}  // namespace support
