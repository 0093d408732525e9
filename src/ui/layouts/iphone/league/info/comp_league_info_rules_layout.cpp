#include "ui/layouts/iphone/feature_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone::league::info {

// The panel keeps the border's width and sets its height from the text, laid out in a box 1000
// points tall.
Value rulesLayout() {
    return {
        {"header", box(0, -110, 0, 0, "center")},
        {"border", box(0, 0, 307, 280, "center")},
        {"rulesTextBodyLbl", box(0, 0, 280, 1000, "center")},
    };
}

}  // namespace ui::layouts::iphone::league::info
