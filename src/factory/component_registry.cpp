/*
 * Maps each path to a constructor and a flag; build resolves its path through find, which also
 * applies the origin rule.
 */
#include "factory/component_registry.h"

#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace factory {

ComponentRegistry& ComponentRegistry::getInstance() { return platform::Singleton<ComponentRegistry>::get(); }

// Adding a path again replaces both its constructor and its flag.
void ComponentRegistry::add(const std::string& path, Constructor constructor, bool serverDriven) {
    entries_[path] = {std::move(constructor), serverDriven};
}

std::vector<std::string> ComponentRegistry::paths() const {
    std::vector<std::string> all;
    for (const auto& [path, entry] : entries_) all.push_back(path);
    return all;
}

const ComponentRegistry::Constructor* ComponentRegistry::find(const std::string& path, Origin origin) const {
    const auto it = entries_.find(path);
    // A path closed to the backend gives the same nullptr as an unknown one.
    if (it == entries_.end() || (origin == Origin::backend && !it->second.serverDriven)) return nullptr;
    return &it->second.constructor;
}

Built ComponentRegistry::build(const std::string& path, const pellux::widgets::WidgetOptions& options) const {
    // Looks up with the default origin, app, so backend definitions must be checked through find
    // with their own origin.
    const Constructor* constructor = find(path);
    if (!constructor) {
        qvlib::logging::getLogger("UI:FACTORY").warn("No component registered as " + path);
        return {};
    }
    return (*constructor)(options);
}

}  // namespace factory
