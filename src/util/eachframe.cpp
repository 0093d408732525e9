/*
 * Registers the guarded step with the Runtime and gives the lifetime the matching removal; the
 * returned id is the lifetime's, not the Runtime's.
 */
#include "util/eachframe.h"

#include "platform/runtime/runtime.h"

namespace util {

platform::runtime::Lifetime::Id eachFrame(platform::runtime::Lifetime& lifetime, std::function<void()> step) {
    const auto id = platform::runtime::Runtime::getInstance().addFrameListener(lifetime.guard(std::move(step)));
    return lifetime.hold([id] { platform::runtime::Runtime::getInstance().removeFrameListener(id); });
}

}  // namespace util
