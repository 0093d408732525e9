// What the effects share: the image group over the sheet of an effect's first picture, linear
// tweens through the effect's lifetime, and the optional completion callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "ui/common/imagesheet_helper.h"

namespace ui::effects {

using Callback = std::function<void()>;
using platform::transition::Property;

// A group over the sheet that holds `firstImage`, not inserted anywhere; nullptr (and a log
// line naming `effect`) when no sheet holds it.
std::shared_ptr<common::imagesheet_helper::ImageGroup> imageGroupFor(const std::string& effect,
                                                                     const std::string& firstImage);

// A linear tween of `object` to `targets` over `ms`, held by `lifetime`.
platform::runtime::Lifetime::Id tweenTo(platform::runtime::Lifetime& lifetime,
                                        const platform::display::ObjectPtr& object, double ms,
                                        std::vector<std::pair<Property, double>> targets, Callback onComplete = {});

// Runs the callback when one was given.
inline void callIfSet(const Callback& callback) {
    if (callback) callback();
}

// Hides the object and puts it at alpha 0, rotation 0 and the scale.
void hideAt(platform::display::DisplayObject& object, double scale);

}  // namespace ui::effects
