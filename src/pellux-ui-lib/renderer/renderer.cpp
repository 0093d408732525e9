/*
 * Maps module path strings to renderer objects, so that a widget's drawing module can be chosen by
 * name at run time. Registration stores a pointer in one shared table, and lookup returns that
 * pointer or logs the unknown path. Registration therefore has to come before the first lookup of
 * a path.
 */
#include "pellux-ui-lib/renderer/renderer.h"

#include <map>

#include "pellux-ui-lib/renderer/animatedbuttonrenderer.h"
#include "pellux-ui-lib/renderer/animatedcontainerrenderer.h"
#include "pellux-ui-lib/renderer/imagebuttonrenderer.h"
#include "pellux-ui-lib/renderer/labeledbuttonrenderer.h"
#include "pellux-ui-lib/renderer/rectbuttonrenderer.h"
#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/renderer/shadowedlabelrenderer.h"
#include "pellux-ui-lib/renderer/tabrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer.h"
#include "pellux-ui-lib/renderer/textfieldlabelrenderer2.h"
#include "pellux-ui-lib/renderer/tiledcontainerrenderer.h"
#include "pellux-ui-lib/renderer/wrappedtextrenderer.h"
#include "platform/singleton.h"
#include "qvlib/logging/logger.h"

namespace pellux::renderer {

namespace {

// Holds plain pointers and owns none of the renderers.
struct Registry {
    std::map<std::string, const Renderer*> renderers;
};

std::map<std::string, const Renderer*>& registry() { return platform::Singleton<Registry>::get().renderers; }

}  // namespace

// The renderer must outlive its entry in the table, so never pass a temporary. Registering a path
// again replaces the earlier renderer.
void registerRenderer(const std::string& modulePath, const Renderer& renderer) { registry()[modulePath] = &renderer; }

// Every entry points to a namespace-scope constant, which lives until the program ends. A new
// toolkit renderer needs its header included above and a line here, or findRenderer will not know
// its path.
void registerToolkitRenderers() {
    registerRenderer("pellux-ui-lib.renderer.animatedbuttonrenderer", animatedbuttonrenderer);
    registerRenderer("pellux-ui-lib.renderer.animatedcontainerrenderer", animatedcontainerrenderer);
    registerRenderer("pellux-ui-lib.renderer.imagebuttonrenderer", imagebuttonrenderer);
    registerRenderer("pellux-ui-lib.renderer.labeledbuttonrenderer", labeledbuttonrenderer);
    registerRenderer("pellux-ui-lib.renderer.rectbuttonrenderer", rectbuttonrenderer);
    registerRenderer("pellux-ui-lib.renderer.rectrenderer", rectrenderer);
    registerRenderer("pellux-ui-lib.renderer.shadowedlabelrenderer", shadowedlabelrenderer);
    registerRenderer("pellux-ui-lib.renderer.tabrenderer", tabrenderer);
    registerRenderer("pellux-ui-lib.renderer.textfieldlabelrenderer", textfieldlabelrenderer);
    registerRenderer("pellux-ui-lib.renderer.textfieldlabelrenderer2", textfieldlabelrenderer2);
    registerRenderer("pellux-ui-lib.renderer.tiledcontainerrenderer", tiledcontainerrenderer);
    registerRenderer("pellux-ui-lib.renderer.wrappedtextrenderer", wrappedtextrenderer);
}

// The path must match exactly, including case. Callers have to handle nullptr.
const Renderer* findRenderer(const std::string& modulePath) {
    const auto it = registry().find(modulePath);
    if (it != registry().end()) return it->second;
    qvlib::logging::log().err("Unknown renderer module", modulePath);
    return nullptr;
}

}  // namespace pellux::renderer
