#include "platform/native/extensions.h"

#include "platform/engine_slot.h"

#include "platform/log.h"

namespace platform::native {

namespace {
std::unique_ptr<Extensions>& instanceSlot() {
    return platform::engineSlot<Extensions>();
}
}  // namespace

Extensions& Extensions::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new Extensions());
    return *slot;
}

void Extensions::resetForTests() { instanceSlot().reset(); }

std::shared_ptr<ExtensionModule> Extensions::load(std::string_view name) {
    if (const auto it = modules_.find(name); it != modules_.end()) return it->second;
    if (reportedMissing_.emplace(std::string(name), true).second) {
        log(LogLevel::info, "native extension \"" + std::string(name) + "\" is missing");
    }
    return nullptr;
}

void Extensions::add(std::string name, std::shared_ptr<ExtensionModule> module) {
    modules_[std::move(name)] = std::move(module);
}

}  // namespace platform::native
