#include "qvlib/application.h"

#include "platform/runtime/runtime.h"
#include "qvlib/utils/random.h"

namespace qvlib {

// The desktop has no status bar to hide.
Application::Application() {
    utils::seedRandom(static_cast<std::uint64_t>(platform::runtime::Runtime::getInstance().wallClockSeconds()));
}

}  // namespace qvlib
