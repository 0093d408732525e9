#include <string>

#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

// The card entries zig-zag: each draws its card 100 left of its point.
Value pvpResultSceneLayout() {
    Value group = {
        {"mainContainer", fullScreen()},
        {"finishPvpStripe", at(0, -20, "bottomCenter")},
        {"finishPvpBtn", box(0, 0, 0, 0, "center")},
    };
    for (int entry = 1; entry <= 5; ++entry)
        group["entry" + std::to_string(entry)] = box(entry % 2 ? 0 : 200, -180 + 60 * entry, 0, 0, "center");
    return group;
}

}  // namespace ui::layouts::iphone
