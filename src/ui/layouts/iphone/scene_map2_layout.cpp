#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

// The two profile offsets are bare x and y that the map adds to a quest's map position.
Value map2SceneLayout() {
    return {
        {"profilePictureImg", box(0, 0, 26, 26, "center")},
        {"profilePictureBorder", box(0, 0, 28, 28, "center")},
        {"profileLayoutQuestPlayable", {{"x", 32}, {"y", 0}}},
        {"profileLayoutQuestNotPlayable", {{"x", 24}, {"y", 0}}},
        {"mapHelperPanel", box(0, -100, 0, 0, "bottomCenter")},
    };
}

}  // namespace ui::layouts::iphone
