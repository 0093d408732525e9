#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::facebook {

// A framed strip: the logo at the left, the login button, the text block, all 2 above the centre.
Value facebookLoginLayout() {
    return {
        {"border", box(0, 0, 300, 70, "center")},
        {"facebookBackground", box(0, 0, 296, 66, "center")},
        {"facebookTextBodyLbl", box(81, -2, 125, 60, "center")},
        {"facebookIcon", box(-120, -2, 0, 0, "center")},
        {"facebookLoginBtn", box(-42, -2, 0, 0, "center")},
    };
}

}  // namespace ui::layouts::iphone::facebook
