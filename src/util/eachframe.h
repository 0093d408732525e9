// A per-frame listener held by an owner's lifetime: it stops when the id is cancelled through
// the lifetime or the lifetime ends, also when that happens during a frame.
#pragma once

#include <functional>

#include "platform/runtime/lifetime.h"

namespace util {

platform::runtime::Lifetime::Id eachFrame(platform::runtime::Lifetime& lifetime, std::function<void()> step);

}  // namespace util
