#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league {

// The popups move `mainTxtLbl` below the teaser image, or to y 38 when there is none.
Value notAvailablePopupLayout() {
    return {{"teaserImg", box(0, -38, 0, 0, "center")}, {"mainTxtLbl", box(0, 38, 265, 200, "center")}};
}

}  // namespace ui::layouts::iphone::league
