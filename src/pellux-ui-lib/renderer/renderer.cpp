#include "pellux-ui-lib/renderer/renderer.h"

#include <map>

#include "qvlib/logging/logger.h"

namespace pellux::renderer {

namespace {

std::map<std::string, const Renderer*>& registry() {
    static std::map<std::string, const Renderer*> renderers;
    return renderers;
}

}  // namespace

void registerRenderer(const std::string& modulePath, const Renderer& renderer) { registry()[modulePath] = &renderer; }

const Renderer* findRenderer(const std::string& modulePath) {
    const auto it = registry().find(modulePath);
    if (it != registry().end()) return it->second;
    qvlib::logging::log().err("Unknown renderer module", modulePath);
    return nullptr;
}

void resetRenderersForTests() { registry().clear(); }

}  // namespace pellux::renderer
