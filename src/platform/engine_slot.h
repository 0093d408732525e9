// The slot that holds an engine singleton. It is never destroyed at exit, so the game's own
// singletons, torn down after main returns, can still reach the engine from their destructors.
// Tests replace the object in the slot through the singleton's resetForTests.
#pragma once

#include <memory>

namespace platform {

template <typename T>
std::unique_ptr<T>& engineSlot() {
    static auto* slot = new std::unique_ptr<T>();
    return *slot;
}

}  // namespace platform
