// The storage of an engine singleton. It is never destroyed at exit, so the game's own
// singletons, torn down after main returns, can still reach the engine from their destructors.
// platform::Singleton keeps its engine tiers here.
#pragma once

#include <memory>

namespace platform {

template <typename T, typename Tag = T>
std::unique_ptr<T>& engineSlot() {
    static auto* slot = new std::unique_ptr<T>();
    return *slot;
}

}  // namespace platform
