// The renderer protocol: a stateless module that draws a widget into its parts table, tells the
// widget its size, places it by its layout entry and redraws what an update names. `init` and
// `update` are required; each optional hook answers false when the module does not offer it.
#pragma once

#include <functional>
#include <string>

namespace pellux::widgets {
class Widget;
struct WidgetOptions;
}  // namespace pellux::widgets

namespace pellux::renderer {

using widgets::Widget;
using widgets::WidgetOptions;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Called once by the widget base with the widget's own options record.
    virtual void init(Widget& widget, WidgetOptions& options) const = 0;
    virtual void update(Widget& widget, const WidgetOptions& call) const = 0;

    // Press and release feedback; required of renderers used with buttons.
    virtual bool activateBtn(Widget&, const WidgetOptions&) const { return false; }
    virtual bool inActivateBtn(Widget&, const WidgetOptions&) const { return false; }
    virtual bool lock(Widget&) const { return false; }
    virtual bool unlock(Widget&) const { return false; }
    virtual bool highLightOn(Widget&) const { return false; }
    virtual bool highLightOff(Widget&) const { return false; }
    virtual bool pulsingOn(Widget&) const { return false; }
    virtual bool pulsingOff(Widget&) const { return false; }
    virtual bool switchAnimation(Widget&, const std::string&, const std::function<void()>&) const { return false; }
    virtual bool stopAnimation(Widget&) const { return false; }
    virtual bool toFront(Widget&) const { return false; }
};

// Renderer modules by module path ("pellux-ui-lib.renderer.rectrenderer"), filled by explicit
// registration; an unknown path is logged and gives none.
void registerRenderer(const std::string& modulePath, const Renderer& renderer);
// Registers the toolkit's own renderer modules under "pellux-ui-lib.renderer.<name>".
void registerToolkitRenderers();
const Renderer* findRenderer(const std::string& modulePath);

}  // namespace pellux::renderer
