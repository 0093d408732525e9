/*
 * Fills a full-screen test scene with ten grid buttons.
 */
#include <string>

#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

Value card3testSceneLayout() {
    Value group = {{"content", fullScreen()}};
    // The keys count from 1 but the grid from 0, so `button1` takes cell 0 and `button10` cell 9.
    for (int index = 0; index < 10; ++index) group["button" + std::to_string(index + 1)] = testGridButton(index);
    return group;
}

}  // namespace ui::layouts::iphone
