/*
 * Builds the layout group of a player picture, a border 1.5 wider on each side, and a name 35
 * below the centre.
 */
#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::small {

Value facebookPictureLayout() {
    return {
        {"playerImg", box(0, 0, 43, 43, "center")},
        {"playerImgBorder", box(0, 0, 46, 46, "center")},
        {"playerNameLbl", box(0, 35, 100, 20, "center")},
    };
}

}  // namespace ui::layouts::iphone::small
