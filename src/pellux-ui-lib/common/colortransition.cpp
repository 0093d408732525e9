/*
 * Builds a progress tween whose update step mixes two colours onto the target's fill, and hands it
 * to the replaceable `callback` to run.
 */
#include "pellux-ui-lib/common/colortransition.h"

namespace pellux::common {

platform::runtime::Lifetime::Id ColorTransition::colorTransition(platform::runtime::Lifetime& lifetime,
                                                                 const platform::display::ObjectPtr& target,
                                                                 Rgb from, Rgb to, double time, double delay,
                                                                 platform::transition::easing::Easing easing) const {
    platform::transition::ValueParams params;
    params.time = time;
    params.delay = delay;
    params.easing = easing;
    params.from = {{"colorScale", 0}};
    params.to = {{"colorScale", 1}};
    // A weak reference, so a running tween does not keep its target alive.
    std::weak_ptr<platform::display::DisplayObject> weak = target;
    params.onUpdate = [weak, from, to](const platform::transition::Values& values) {
        const auto object = weak.lock();
        if (!object || object->_quorvel_object_removed()) return;
        const double p = values.at("colorScale");
        // Mixes in 0 to 255, then scales to 0 to 1: from 255 to 0 at p 0.25 gives 191.25, hence
        // 0.75.
        const auto mix = [p](double a, double b) { return static_cast<float>((a + p * (b - a)) / 255); };
        // Alpha is read afresh at each step, so a fade running alongside is kept.
        object->setFillColor(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), object->fill.a);
    };
    return callback(lifetime, std::move(params));
}

}  // namespace pellux::common
