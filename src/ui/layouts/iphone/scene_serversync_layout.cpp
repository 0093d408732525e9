/*
 * Builds the layout group of a loading screen: a label near the top, a text in the middle, and a
 * progress bar and version label at the bottom.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value serverSyncSceneLayout() {
    return {
        {"center", fullScreen()},
        {"progresBar", box(0, -20, 0, 0, "bottomCenter")},
        {"text", box(0, 0, 260, 60, "center")},
        {"loadingLabel", box(0, 70, 0, 0, "topCenter")},
        // Keeps 10 points from the right and bottom edges.
        {"appVersion", at(-10, -10, "bottomRight")},
    };
}

}  // namespace ui::layouts::iphone
