/*
 * Sets out the evolve effect as two cards that mirror each other at x -60 and 60, with the lens,
 * waves and big glow stacked halfway between them at (0, -20).
 */
#include "ui/layouts/iphone/controller_layouts.h"
#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value evolveEffectLayout() {
    // `topImg` hangs from the centre at y -150 here, so its place does not follow the top edge.
    return {
        {"groundImg", box(0, 0, 400, 205, "bottomCenter")},
        {"topImg", box(0, -150, 234, 178, "center")},
        {"background", at(0, 0, "center")},
        {"hornsBackground", at(0, -60, "center")},
        {"hornLeft", at(-100, -60, "center")},
        {"hornRight", at(100, -60, "center")},
        {"glowingCard1", at(-60, -20, "center")},
        {"glowingCard2", at(60, -20, "center")},
        {"lense", at(0, -20, "center")},
        {"wave1", at(0, -20, "center")},
        {"wave2", at(0, -20, "center")},
        {"bigGlow", at(0, -20, "center")},
    };
}

}  // namespace ui::layouts::iphone
