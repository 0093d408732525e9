#include "support/process_state.h"

#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace support {

void resetProcessState() {
    platform::resetSingletons();
    // The runtime's and the files' resets put their test state in place (a virtual clock, a folder
    // of this process); the first reset of the process may come before either was ever made.
    static const bool testStateInPlace = [] {
        platform::runtime::Runtime::resetForTests();
        platform::files::Files::resetForTests();
        return true;
    }();
    (void)testStateInPlace;
}

}  // namespace support
