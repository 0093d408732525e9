/*
 * Turns a table of arrows into layout entries placed around the overlay, each with its own scale
 * and, where given, a rotation.
 */
#include <optional>

#include "ui/layouts/iphone/card_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

namespace {

struct RimArrow {
    const char* name;
    const char* alignment;
    double y;
    double scale;
    // Left empty for arrows that already point the right way; their entry then skips rotated
    // altogether.
    std::optional<double> rotation;
};

}  // namespace

// The arrows sit on the rim of the overlay, which is a little larger than the card.
Value cardArrowsLayout() {
    // An enemy arrow is its counterpart turned by 180 degrees and moved to the opposite side:
    // frontRight at topRight with 45 becomes frontRightEnemy at bottomLeft with 225. Changing one
    // of a pair means changing the other.
    static const RimArrow arrows[] = {
        {"front", "topCenter", 0, 1, {}},
        {"frontRight", "topRight", 0, 1, 45},
        {"frontLeft", "topLeft", 0, 1, -45},
        {"left", "centerLeft", 0, 1, -90},
        {"right", "centerRight", 0, 1, 90},
        {"frontEnemy", "bottomCenter", 0, 1, 180},
        {"frontRightEnemy", "bottomLeft", 0, 1, 225},
        {"frontLeftEnemy", "bottomRight", 0, 1, 135},
        {"leftEnemy", "centerRight", 0, 1, 90},
        {"rightEnemy", "centerLeft", 0, 1, -90},
        {"frontHighres", "topCenter", 5, 0.5, {}},
        {"frontRightHighres", "topRight", 10, 0.5, 45},
        {"frontLeftHighres", "topLeft", 10, 0.5, -45},
        {"leftHighres", "centerLeft", 0, 0.5, -90},
        {"rightHighres", "centerRight", 0, 0.5, 90},
    };
    Value group = {{"overlay", box(0, 0, 95, 134, "center")}};
    for (const RimArrow& arrow : arrows) {
        Value entry = imageScaled(box(0, arrow.y, 28, 28, arrow.alignment), arrow.scale);
        group[arrow.name] = arrow.rotation ? rotated(std::move(entry), *arrow.rotation) : std::move(entry);
    }
    return group;
}

}  // namespace ui::layouts::iphone
