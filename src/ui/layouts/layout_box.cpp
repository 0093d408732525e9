/*
 * Fills a layout record whose alignment is fixed to "center".
 */
#include "ui/layouts/layout_box.h"

namespace ui::layouts {

Value centred(double x, double y, double width, double height) {
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}, {"alignment", "center"}};
}

}  // namespace ui::layouts
