// A tab of the tab strip: an inactive and an active image, sized by the last one given. Every
// update sets the tab's `active` state from the option `active`: the active tab shows its
// active image and slides 5 points below its resolved place in 80 ms, an inactive one shows its
// inactive image and slides back. A press shrinks the tab to 0.95.
#pragma once

#include "pellux-ui-lib/renderer/renderer.h"

namespace pellux::renderer {

class TabRenderer : public Renderer {
public:
    static constexpr double activeDrop = 5;
    static constexpr double slideTime = 80;

    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
    bool activateBtn(Widget& widget, const WidgetOptions& options) const override;
    bool inActivateBtn(Widget& widget, const WidgetOptions& options) const override;
};

extern const TabRenderer tabrenderer;

// Whether the last update of the tab made it active.
bool tabActive(const Widget& widget);

}  // namespace pellux::renderer
