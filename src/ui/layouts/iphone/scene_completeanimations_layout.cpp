/*
 * Fills a full-screen test scene with one grid button for each named animation.
 */
#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value completeAnimationsSceneLayout() {
    // The order decides the cell: `enhance1`, at index 4, gets `testGridButton(4)`. The loop's
    // bound of 10 must match the number of names.
    static const char* const buttons[] = {"complete2Btn", "complete4Btn", "complete6Btn", "complete10Btn", "enhance1",
                                          "fuse1",        "fuse2",        "levelup",      "levelup2",      "booster"};
    Value group = {{"content", fullScreen()}};
    for (int index = 0; index < 10; ++index) group[buttons[index]] = testGridButton(index);
    return group;
}

}  // namespace ui::layouts::iphone
