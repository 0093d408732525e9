#include <string>

#include "ui/layouts/iphone/layout_entry.h"
#include "ui/layouts/iphone/screen_layouts.h"
#include "ui/layouts/iphone/screen_patterns.h"

namespace ui::layouts::iphone {

// The server chooser puts one button per server on `serverBtn1` to `serverBtn9`. The debug user
// page sets its own buttons at (±60, -130) and (±60, 65); its table entries take the rows between
// and below them.
Value userinfoSceneLayout() {
    Value group = {
        {"content", box(0, 0, 0, 0, "center")},
        {"evolveBtn", captionButton(-80, -120)},
        {"enhanceBtn", captionButton(80, -75)},
        {"serverBtn", captionButton(-80, -75)},
        {"testBtn2", captionButton(80, -15)},
        {"performanceBtn", captionButton(-80, -15)},
        {"testfontBtn", captionButton(80, 0)},
        {"testAccBtn", captionButton(0, 122)},
        {"testCloudBtn", captionButton(80, 60)},
        {"serverLbl", box(0, 150, 240, 30, "center")},
    };
    for (int server = 1; server <= 9; ++server)
        group["serverBtn" + std::to_string(server)] = captionButton(0, -200 + 40 * server);
    return group;
}

}  // namespace ui::layouts::iphone
