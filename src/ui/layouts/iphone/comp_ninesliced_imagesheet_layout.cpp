#include "ui/layouts/iphone/component_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// Each piece starts at the anchor of its own name; the box moves and stretches them when resized.
Value ninesliceImagesheetLayout() {
    Value group = {
        {"container", box(0, 0, 0, 0, "center")},
        {"background", at(0, 0, "center")},
        {"top", at(0, 0, "topCenter")},
        {"bottom", at(0, 0, "bottomCenter")},
        {"left", at(0, 0, "centerLeft")},
        {"right", at(0, 0, "centerRight")},
    };
    for (const char* corner : {"topLeft", "topRight", "bottomLeft", "bottomRight"}) group[corner] = at(0, 0, corner);
    return group;
}

}  // namespace ui::layouts::iphone
