/*
 * Holds the descriptors in one map shared by the whole process, which registration writes and
 * lookups read.
 */
#include "pellux-ui-lib/common/animationdata.h"

#include <map>

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace pellux::common {

namespace {

// A type of its own keeps this singleton separate from one made for a plain map.
struct Registry {
    std::map<std::string, Value> descriptors;
};

std::map<std::string, Value>& registry() { return platform::Singleton<Registry>::get().descriptors; }

}  // namespace

void registerAnimationData(const std::string& modulePath, Value descriptor) {
    // Registering a path again replaces its descriptor.
    registry()[modulePath] = std::move(descriptor);
}

// Returns a copy, so changes made by the caller do not reach the registry.
Value findAnimationData(const std::string& modulePath) {
    const auto it = registry().find(modulePath);
    if (it != registry().end()) return it->second;
    qvlib::logging::log().err("Unknown animation data module", modulePath);
    return Value();
}

bool hasAnimationData(const std::string& modulePath) { return registry().contains(modulePath); }

}  // namespace pellux::common
