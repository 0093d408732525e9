/*
 * Holds the plumbing that effects call to find their sprite sheet, start tweens and return to a
 * hidden look. A missing sheet is reported by a null result, which callers pass on from their own
 * create.
 */
#include "ui/effects/fx_parts.h"

#include "qvlib/display/autohd.h"
#include "qvlib/logging/logger.h"

namespace ui::effects {

std::shared_ptr<common::imagesheet_helper::ImageGroup> imageGroupFor(const std::string& effect,
                                                                     const std::string& firstImage) {
    const auto info = qvlib::display::AutoHD::getInstance().getSheetInfoForImage(firstImage);
    if (!info) {
        qvlib::logging::getLogger("EFFECTS").error(effect + ": no sprite sheet draws " + firstImage + "; the effect is left out");
        return nullptr;
    }
    // The sheet is chosen from the first picture alone, so callers still check the result of
    // adding each picture.
    return common::imagesheet_helper::createImageGroup(info->first);
}

platform::runtime::Lifetime::Id tweenTo(platform::runtime::Lifetime& lifetime,
                                        const platform::display::ObjectPtr& object, double ms,
                                        std::vector<std::pair<Property, double>> targets, Callback onComplete) {
    platform::transition::Params params;
    params.time = ms;
    params.to = std::move(targets);
    params.onComplete = std::move(onComplete);
    return lifetime.to(object, std::move(params));
}

void hideAt(platform::display::DisplayObject& object, double scale) {
    object.isVisible = false;
    object.alpha = 0;
    // Turning tweens aim at absolute angles, so a new run must begin from 0.
    object.rotation = 0;
    object.xScale = object.yScale = scale;
}

}  // namespace ui::effects
