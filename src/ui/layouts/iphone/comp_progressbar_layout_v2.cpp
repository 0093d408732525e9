#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// The bar takes its size from its options or its own layout, not from `bar`.
Value progressbarLayoutV2() {
    return {
        {"bar", box(0, 0, 60, 3, "center")},
        {"label", box(6, -5, 50, 20, "centerLeft")},
        {"marker", at(0, 0, "centerRight")},
    };
}

}  // namespace ui::layouts::iphone
