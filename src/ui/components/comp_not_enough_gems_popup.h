// Says the player lacks gems and offers more: "Get more" on the ok button. `enter()` fills it.
// Answers with the events "comp_not_enough_gems_popup_ok" and "comp_not_enough_gems_popup_cancel"
// (the latter also for the back key).
#pragma once

#include "ui/components/default_frame_popup.h"

namespace ui::components {

class CompNotEnoughGemsPopup : public DefaultFramePopup {
public:
    static constexpr const char* eventName = "comp_not_enough_gems_popup";

    static std::shared_ptr<CompNotEnoughGemsPopup> create(const Options& options = {});

private:
    void onEnter() override;
};

}  // namespace ui::components
