// The popup that tells the player a feature is not available yet: a header, a teaser picture
// with a text below it and one "Ok" button, on the self-sizing popup frame. The button, a tap
// beside the frame and, while entered, the back key call the callback current at that moment,
// which is expected to remove the popup.
#pragma once

#include "ui/components/popups/notice_popup.h"

namespace ui::components::popups {

class CompNotAvailablePopup : public NoticePopup {
public:
    static constexpr const char* teaserImage = "assets/gfx/hud/league/league_not_available.jpg";

    // nullptr when the frame cannot be made.
    static std::shared_ptr<CompNotAvailablePopup> create(const Params& params) {
        return build<CompNotAvailablePopup>(params, {.teaser = teaserImage, .backKey = true});
    }
};

}  // namespace ui::components::popups
