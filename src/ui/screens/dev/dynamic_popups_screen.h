// A developer screen for the self-sizing popup frame: four sample frames at half size in a 2 × 2
// grid (header, content and buttons with the close X; header strip over a bordered text; content
// and one button on a full background; a content wider than the frame's cap). They are not
// entered, so nothing is dimmed or locked; a pressed button is logged.
#pragma once

#include <memory>
#include <vector>

#include "ui/common/screenhelper.h"
#include "ui/components/popups/comp_dynamic_default_popup.h"

namespace ui::screens::dev {

class DynamicPopupsScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.dynamic_popups_screen";

    static std::shared_ptr<DynamicPopupsScreen> create();

    const std::vector<std::weak_ptr<components::popups::CompDynamicDefaultPopup>>& frames() const { return frames_; }

private:
    void build();

    std::vector<std::weak_ptr<components::popups::CompDynamicDefaultPopup>> frames_;
};

}  // namespace ui::screens::dev
