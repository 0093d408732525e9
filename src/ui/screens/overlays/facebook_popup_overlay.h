// The social-network offer overlay: a reward for logging in with the social network or for
// inviting friends, from one of the backend's friend popup records ({facebookPopup}). It fetches
// the reward image behind the waiting banner, then shows the reward popup; its button leads to the
// login (then the social-network screen) or to the friend picker. A busy flag, set while a
// button's action runs, keeps a second press, the close button and taps outside from acting; the
// back key always closes. Without a record of type "invite" or "login" it closes itself.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"
#include "ui/common/screenhelper.h"
#include "ui/components/facebook/ctrl_invite_facebook_friends_popup.h"
#include "ui/components/facebook/view_facebook_with_reward_text_popup.h"

namespace ui::screens::overlays::facebook_popup_overlay {

class FacebookPopupOverlay : public common::screenhelper::Screen {
public:
    static constexpr const char* overlayPath = "ui.screens.overlays.facebook_popup_overlay";

    explicit FacebookPopupOverlay(Value popup);
    void enter() override;
    void exit() override;
    void refresh() override { busy_ = false; }

    bool isBusy() const { return busy_; }
    std::shared_ptr<components::facebook::ViewFacebookWithRewardTextPopup> rewardPopup() const { return popup_.lock(); }
    std::shared_ptr<components::facebook::CtrlInviteFacebookFriendsPopup> friendPicker() const { return picker_.lock(); }

private:
    void showRewardPopup();
    void onButton();
    void openFriendPicker();
    void logIn();
    void onInvite();
    void closeUnlessBusy();
    static void close();
    static void openFacebookScreen();

    Value record_;
    std::string type_;
    bool busy_ = false;
    bool backHandler_ = false;
    Value invitePopup_;
    std::weak_ptr<components::facebook::ViewFacebookWithRewardTextPopup> popup_;
    std::weak_ptr<components::facebook::CtrlInviteFacebookFriendsPopup> picker_;
    platform::runtime::Lifetime lifetime_;
};

// Registers the overlay with the screen registry.
void registerOverlay();

}  // namespace ui::screens::overlays::facebook_popup_overlay
