// The notice of a reward earned through a finished social-network request ({facebookPopup}, one
// record of the backend's finished requests): the reward popup with an "Ok" button that closes
// the overlay and opens the social-network screen. Without a record it closes itself.
#pragma once

#include <memory>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"

namespace ui::screens::overlays::facebook_finished_request_overlay {

class FacebookFinishedRequestOverlay : public common::screenhelper::Screen {
public:
    static constexpr const char* overlayPath = "ui.screens.overlays.facebook_finished_request_overlay";

    explicit FacebookFinishedRequestOverlay(const Value& request);
    void enter() override;
    void exit() override;

    bool isBusy() const { return busy_; }
    std::shared_ptr<components::facebook::ViewFacebookWithRewardTextPopup> rewardPopup() const { return popup_.lock(); }

private:
    void onOk();
    void closeUnlessBusy();

    bool busy_ = false;
    bool backHandler_ = false;
    std::weak_ptr<components::facebook::ViewFacebookWithRewardTextPopup> popup_;
    platform::runtime::Lifetime lifetime_;
};

// The reward text's colour of a finished request: `textColor`, else `color` (the backend's name).
Value rewardTextColour(const Value& rewardInfo);

// Registers the overlay with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::facebook_finished_request_overlay
