/*
 * Sets out the training effect around a few shared points. The spheres, the card and its outline
 * are stacked at (0, -20), and the horns mirror each other at x -100 and 100.
 */
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

// Starting values of the training effect's images.
Value enhanceEffectLayout() {
    Value greenCircle = at(0, 40, "center");
    // Unequal factors flatten the circle into an ellipse: 5 / 1.6 makes it about three times wider
    // relative to its height.
    greenCircle["xScale"] = 5;
    greenCircle["yScale"] = 1.6;
    Value sphere = at(0, -20, "center");
    // The sphere starts fully transparent, while `sphereSmall` at the same point gets no alpha
    // here.
    sphere["alpha"] = 0;
    return {
        {"groundImg", box(0, 0, 400, 205, "bottomCenter")},
        {"topImg", box(0, 0, 234, 178, "topCenter")},
        {"background", at(0, 0, "center")},
        {"hornsBackground", at(0, -60, "center")},
        {"hornLeft", at(-100, -60, "center")},
        {"hornRight", at(100, -60, "center")},
        {"greenCircle", greenCircle},
        {"sphereSmall", at(0, -20, "center")},
        {"sphere", sphere},
        {"glowingCard", at(0, -20, "center")},
        {"greenOutline", at(0, -20, "center")},
    };
}

}  // namespace ui::layouts::iphone
