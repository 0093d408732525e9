// The nine-slice box: a container that draws a framed panel of any size from a background
// stretched over the box, four corners at their natural size and four edges stretched between
// the corners. Callers make it their root container and add their own content to it.
#pragma once

#include "pellux-ui-lib/widgets/widget.h"

namespace pellux::components {

using widgets::OptionsPtr;
using widgets::WidgetOptions;
using widgets::WidgetPtr;

class SlicedBox : public widgets::Widget {
public:
    // The pieces, each a container holding one image; those the options do not name are null.
    WidgetPtr background;
    WidgetPtr imageCornerTopLeft, imageCornerTopRight, imageCornerBottomLeft, imageCornerBottomRight;
    WidgetPtr imageBorderTop, imageBorderBottom, imageBorderRight, imageBorderLeft;

    // Takes `width` and `height` when present and stretches and places every piece; the box
    // itself keeps its place.
    void update(const WidgetOptions& call) override;

    double boxWidth = 0;
    double boxHeight = 0;
};

// Options: `layout` (default "slicedbox.container"), `parent`, `helpId`, `x` and `y` added to the
// layout's place, `width` and `height` (default: the entry's), `background`, `corner`
// {topLeft, topRight, bottomLeft, bottomRight} and `border` {horiTop, horiBottom, vertiLeft,
// vertiRight} image paths.
std::shared_ptr<SlicedBox> create(const WidgetOptions& options);

}  // namespace pellux::components
