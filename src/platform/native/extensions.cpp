/*
 * Looks up extension modules in a name-keyed map on one shared instance. A failed lookup is noted
 * in a second map, so callers may ask for the same absent module repeatedly without filling the
 * log.
 */
#include "platform/native/extensions.h"

#include "platform/singleton.h"

#include "platform/log.h"

namespace platform::native {

namespace {
using ExtensionsSlot = platform::Singleton<Extensions, platform::SingletonTier::engine>;
}  // namespace

Extensions& Extensions::getInstance() {
    return ExtensionsSlot::get([] { return new Extensions(); });
}

void Extensions::resetForTests() { ExtensionsSlot::reset(); }

std::shared_ptr<ExtensionModule> Extensions::load(std::string_view name) {
    if (const auto it = modules_.find(name); it != modules_.end()) return it->second;
    // emplace reports true just for a name not yet in the map.
    if (reportedMissing_.emplace(std::string(name), true).second) {
        log(LogLevel::info, "native extension \"" + std::string(name) + "\" is missing");
    }
    return nullptr;
}

void Extensions::add(std::string name, std::shared_ptr<ExtensionModule> module) {
    // Adding under an existing name replaces that module.
    modules_[std::move(name)] = std::move(module);
}

}  // namespace platform::native
