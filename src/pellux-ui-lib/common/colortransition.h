// Tweens a display object's fill colour from one colour to another: a progress runs from 0 to 1,
// and at each step the object, while it exists, gets from + p × (to − from) on red, green and
// blue; its alpha is left as it is. Colours are {r, g, b} from 0 to 255.
#pragma once

#include <functional>

#include "platform/runtime/lifetime.h"

namespace pellux::common {

struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

class ColorTransition {
public:
    using Tween = std::function<platform::runtime::Lifetime::Id(platform::runtime::Lifetime&,
                                                                 platform::transition::ValueParams)>;

    // Runs the progress tween (`colorScale` from 0 to 1); the lifetime's tween unless replaced.
    Tween callback = [](platform::runtime::Lifetime& lifetime, platform::transition::ValueParams params) {
        return lifetime.tweenValues(std::move(params));
    };

    // White to black in 1000 ms, linear, unless given.
    platform::runtime::Lifetime::Id colorTransition(platform::runtime::Lifetime& lifetime,
                                                    const platform::display::ObjectPtr& target,
                                                    Rgb from = {255, 255, 255}, Rgb to = {0, 0, 0},
                                                    double time = 1000, double delay = 0,
                                                    platform::transition::easing::Easing easing =
                                                        platform::transition::easing::linear) const;
};

}  // namespace pellux::common
