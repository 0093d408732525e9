// The game's standard button look: a fill with its icon inside a centre group that shrinks while
// pressed, a frame above it that stays still, a lock fill and an inactive icon swapped in while
// locked (never dimmed), a glow above them that fades in and out for highlighting, and on top of
// all a text group for the button's caption that shrinks with the press like the centre group.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"

namespace ui::renderer {

using pellux::widgets::Widget;
using pellux::widgets::WidgetOptions;

class IconButtonRenderer : public pellux::renderer::Renderer {
public:
    static constexpr double defaultPressedScale = 0.9;
    static constexpr double pressTime = 80;
    static constexpr double glowFadeTime = 300;

    void init(Widget& button, WidgetOptions& options) const override;
    // Places the layers the call names; a layer named again replaces the old one on top of its group.
    void update(Widget& button, const WidgetOptions& call) const override;
    bool activateBtn(Widget& button, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& button, const WidgetOptions& options) const override;
    bool lock(Widget& button) const override;
    bool unlock(Widget& button) const override;
    bool highLightOn(Widget& button) const override;
    bool highLightOff(Widget& button) const override;
};

extern const IconButtonRenderer iconbuttonrenderer;

// What shrinks with the press: the centre group, or the button when it has none.
platform::display::ObjectPtr getTransitionGrp(Widget& button);
// Where the caption goes: the text group in front of every image layer, made on first use and kept
// in front by later updates; the button itself when it has no centre group (the press then scales
// the whole button, caption included).
std::shared_ptr<platform::display::Group> getTextGrp(Widget& button);
// Whether the renderer shows the button locked.
bool buttonLocked(const Widget& button);

}  // namespace ui::renderer
