// An icon with a label whose colour switches between a default colour and given colours. The
// parts sit in the layout group L (default "labeledicon"): the container at L.container when L has
// that entry (else at L), the icon at L.icon and the label at L.label. The default colour is the
// options' `txtColor`, else the colour the label's style gave it.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::components {

// `data`: layout, iterationIndex, conRenderer, img, imgxscale, imgyscale, text ("0"), style,
// txtColor, fontSize, font, criticalSpaceLevel, labelRenderer.
struct LabeledIconOptions {
    Value data = Value::object();
    platform::display::GroupPtr parent;
};

class LabeledIcon {
public:
    widgets::WidgetPtr con;
    widgets::WidgetPtr icon;
    widgets::WidgetPtr label;

    // `txt` sets the text; the colour becomes `txtColor`, else `gtColor`, else `ltColor`, else the
    // default; `icon` replaces the image, scaled by `imgxscale`/`imgyscale` of the params, else of
    // the options, else 1. Null params do nothing.
    void update(const Value& params);
    void show() { con->show(); }
    void hide() { con->hide(); }
    void toFront() { con->toFront(); }
    bool isHidden() const { return !con->isVisible; }
    const Value& defaultColor() const { return options_.data["txtColor"]; }

private:
    friend std::shared_ptr<LabeledIcon> createLabeledIcon(LabeledIconOptions options);
    LabeledIconOptions options_;
};

// Null (and a log line) when the container cannot be built.
std::shared_ptr<LabeledIcon> createLabeledIcon(LabeledIconOptions options);

}  // namespace pellux::components
