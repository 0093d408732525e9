// A label with a shadow label behind its text: both share one options record; the shadow sits
// inside the front label's group at (`xOffset`, `yOffset`), default half a point each, in the
// colour `shadowColor`.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::widgets {

class ShadowedLabel {
public:
    WidgetPtr front;
    WidgetPtr shadow;

    // The front's update with `call`, the shadow's with `shadowColor` as its text colour, then
    // the shadow back at its offset.
    void update(const WidgetOptions& call);
    void toFrontAll() { front->toFront(); }
    void toFront() { front->toFront(); }
    void show() { front->show(); }
    void hide() { front->hide(); }
    // The display object callers insert and position.
    const WidgetPtr& getGrp() const { return front; }
    void removeSelf() { front->removeSelf(); }
};
using ShadowedLabelPtr = std::shared_ptr<ShadowedLabel>;

// Rewrites the options' `txtColor` to their `shadowColor` for the shadow.
ShadowedLabelPtr CreateShadowedLabel(const OptionsPtr& options);

}  // namespace pellux::widgets
