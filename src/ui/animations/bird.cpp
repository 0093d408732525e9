/*
 * Describes the bird's animations as a nested value and registers it under the module path; frames
 * count from 1, so `fly` runs from frame 1 to 7.
 */
#include "ui/animations/bird.h"

#include "pellux-ui-lib/common/animationdata.h"

namespace ui::animations::bird {

Value descriptor() {
    return {{"sheet", "assets/gfx/animation/bird/anim_birdie.png"},
            {"length", 7},
            {"namedAnimations",
             {{"idle", {{"startFrame", 1}, {"length", 1}, {"time", 150}, {"loopMode", 1}}},
              {"fly", {{"startFrame", 1}, {"length", 7}, {"time", 800}, {"loopMode", 0}}}}}};
}

void registerAnimation() { pellux::common::registerAnimationData(modulePath, descriptor()); }

}  // namespace ui::animations::bird
