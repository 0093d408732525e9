#include "platform/singleton.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

struct Entry {
    const void* key;
    SingletonTier tier;
    void (*reset)();
    void (*destroy)();
    std::uint64_t order;  // when the instance was made or installed
    bool late;            // made while the registry resets
};

struct Registry {
    std::vector<Entry> entries;
    std::uint64_t nextOrder = 0;
    bool resetting = false;
};

// Never destroyed: singletons torn down at exit may still register or forget themselves.
Registry& registry() {
    static auto* instance = new Registry();
    return *instance;
}

// Runs `step` (reset or destroy), newest first, on what was made during the last step.
void dropLateInstances(void (*Entry::*step)()) {
    auto& entries = registry().entries;
    for (;;) {
        const auto newestLate = std::find_if(entries.rbegin(), entries.rend(), [](const Entry& e) { return e.late; });
        if (newestLate == entries.rend()) return;
        newestLate->late = false;
        const auto drop = (*newestLate).*step;
        drop();
    }
}

bool stillRegistered(const Entry& entry) {
    const auto& entries = registry().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.key == entry.key && e.order == entry.order; });
}

// Runs `step` on every registered instance, tier by tier and newest first within a tier.
void teardown(void (*Entry::*step)()) {
    Registry& state = registry();
    std::vector<Entry> due = state.entries;
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.order > b.order;
    });
    state.resetting = true;
    for (const Entry& entry : due) {
        // An earlier step may have reset it already, or made it anew.
        if (!stillRegistered(entry)) continue;
        (entry.*step)();
        dropLateInstances(step);
    }
    state.resetting = false;
}

}  // namespace

void resetSingletons() { teardown(&Entry::reset); }

// The test faces first, as between two tests (the stage's removes the display list while the
// game's singletons still live), then what they put in place.
void destroySingletons() {
    teardown(&Entry::reset);
    teardown(&Entry::destroy);
}

namespace singleton_registry {

void add(const void* key, SingletonTier tier, void (*reset)(), void (*destroy)(), bool made) {
    remove(key);
    Registry& state = registry();
    state.entries.push_back({key, tier, reset, destroy, state.nextOrder++, made && state.resetting});
}

void remove(const void* key) {
    std::erase_if(registry().entries, [key](const Entry& e) { return e.key == key; });
}

}  // namespace singleton_registry

}  // namespace platform
