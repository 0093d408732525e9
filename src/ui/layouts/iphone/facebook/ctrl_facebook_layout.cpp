#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook {

// Everything but the background and the border stands a fixed distance below the top edge.
Value facebookControllerLayout() {
    return {
        {"background", box(0, 0, 0, 0, "center")},
        {"topBackground", box(0, 74, 0, 0, "topCenter")},
        {"border", box(0, 5, 315, 330, "center")},
        {"facebookView", box(0, 107, 0, 0, "topCenter")},
        {"requestLbl", box(-71, 132, 170, 40, "topCenter")},
        {"seperatorLine", box(0, 171, 480, 0, "topCenter")},
        {"requestList", box(0, 227, 0, 0, "topCenter")},
    };
}

}  // namespace ui::layouts::iphone::facebook
