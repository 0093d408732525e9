/*
 * Leads the player from an offer to either a login or an invitation of friends. The constructor
 * starts the image fetch, whose callback builds the reward popup and reports its display; the
 * popup's button then branches on the record's type. The invite branch opens a picker fed from the
 * nested `invitePopup` record, while the login branch ends on the social-network screen whether or
 * not the login succeeded. The popup and the picker are held weakly, and both are looked up again
 * before use.
 */
#include "ui/screens/overlays/facebook_popup_overlay.h"

#include "game/facebookmanager.h"
#include "game/hudmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "server/remoteassetmanager.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/overlays/self_closing_overlay.h"

namespace ui::screens::overlays::facebook_popup_overlay {

namespace {

using components::facebook::CtrlInviteFacebookFriendsPopup;
using components::facebook::ViewFacebookWithRewardTextPopup;

std::string text(const Value& record, const char* field) { return qvlib::stringField(record, field); }

// A missing amount becomes 0, so the picker gets a number for each of its limits.
double number(const Value& record, const char* field) { return qvlib::numberField(record, field).value_or(0); }

}  // namespace

FacebookPopupOverlay::FacebookPopupOverlay(Value popup) : record_(std::move(popup)), type_(text(record_, "type")) {
    lifetime_.bindTo(*this);
    std::vector<std::string> images;
    // A record without a reward image leaves the list empty, and the popup is still requested
    // through the same callback.
    if (const auto image = text(qvlib::member(record_, "rewardInfo"), "img"); !image.empty()) images.push_back(image);
    game::HudManager::getInstance().scheduleWaitingIndicator(0, _T("Loading"));
    server::RemoteAssetManager::getInstance().prefetchFiles(images, lifetime_.guard([this] { showRewardPopup(); }));
}

// Runs as the prefetch callback, so it enters the popup itself: `enter` of the overlay does not do
// it. The display is tracked here, at the moment the popup is built, and not when the overlay
// opens.
void FacebookPopupOverlay::showRewardPopup() {
    const Value& header = qvlib::member(record_, "header");
    const Value& reward = qvlib::member(record_, "rewardInfo");
    const auto popup = ViewFacebookWithRewardTextPopup::create(
        {.parent = getView(),
         .rewardImg = text(reward, "img"),
         .header = {.txt = text(header, "text"), .txtColor = qvlib::member(header, "color")},
         .rewardTxt = {.txt = text(reward, "text"), .txtColor = components::facebook::rewardTextColour(reward)},
         .textRight = {.txt = text(record_, "bodyText")},
         .faceBookBtn = {.txt = type_ == "invite" ? _T("Invite") : _T("Log in"),
                         .callback = lifetime_.guard([this] { onButton(); })},
         .closeXBtnCallback = lifetime_.guard([this] { closeUnlessBusy(); }),
         .clickCatcherCallback = lifetime_.guard([this] { closeUnlessBusy(); })});
    popup_ = popup;
    if (popup) popup->enter();
    game::HudManager::getInstance().abortWaitingIndicator();
    auto& facebook = game::FacebookManager::getInstance();
    facebook.sendFacebookTrackingData(type_, "pop_up", "display", Value());
    facebook.sendFacebookPopupDisplayed(qvlib::member(record_, "id"));
}

void FacebookPopupOverlay::enter() {
    busy_ = false;
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([] { close(); }));
    backHandler_ = true;
}

void FacebookPopupOverlay::exit() {
    // Either component may be absent: the picker exists only after the invite button, and the
    // reward popup only after the prefetch callback.
    if (const auto picker = friendPicker()) picker->exit();
    if (const auto popup = rewardPopup()) popup->exit();
    // The player can leave with the back key while the image is still loading, so the waiting
    // banner from the constructor has to be taken down here too.
    game::HudManager::getInstance().abortWaitingIndicator();
    if (backHandler_) common::BackButtonManager::getInstance().popFn();
    backHandler_ = false;
}

void FacebookPopupOverlay::onButton() {
    if (busy_) return;
    // Set before branching, so a second press during a login is dropped. The login callback,
    // `refresh` and `enter` clear it again.
    busy_ = true;
    if (type_ == "invite") {
        openFriendPicker();
    } else {
        logIn();
    }
}

void FacebookPopupOverlay::openFriendPicker() {
    game::FacebookManager::getInstance().sendFacebookTrackingData("invite", "pop_up", "click", Value());
    invitePopup_ = qvlib::member(record_, "invitePopup");
    // The picker opens even when the record has no nested invite data: an empty object stands in
    // for it, which also gives the id below a place to be written.
    if (!invitePopup_.is_object()) invitePopup_ = Value::object();
    // The id comes from the outer record and replaces any id inside the nested one.
    invitePopup_["id"] = qvlib::member(record_, "id");
    // Opening the picker completes the button's action. If the flag stayed set, `onInvite` would
    // return at once and no invitation could be sent.
    busy_ = false;
    const Value& header = qvlib::member(invitePopup_, "header");
    CtrlInviteFacebookFriendsPopup::Create options;
    options.parent = getView();
    options.rewardTxt = text(invitePopup_, "bodyText");
    options.header.txt = text(header, "text");
    options.header.txtColor = qvlib::member(header, "color");
    options.friendList = qvlib::member(invitePopup_, "friendList");
    options.progressBar.current = number(invitePopup_, "currentAmount");
    options.progressBar.max = number(invitePopup_, "maxAmount");
    options.progressBar.progressText = text(invitePopup_, "progressText");
    options.maxAmount = number(invitePopup_, "maxAmount");
    options.amountPerFriend = number(invitePopup_, "amountPerFriend");
    // The picker's close controls close the overlay directly, without the busy check that the
    // reward popup's controls make.
    options.closeXBtnCallback = lifetime_.guard([] { close(); });
    options.clickCatcherCallback = lifetime_.guard([] { close(); });
    options.inviteBtnCallback = lifetime_.guard([this] { onInvite(); });
    options.id = invitePopup_["id"];
    const auto picker = CtrlInviteFacebookFriendsPopup::create(options);
    picker_ = picker;
    if (picker) picker->enter();
}

void FacebookPopupOverlay::logIn() {
    auto& facebook = game::FacebookManager::getInstance();
    facebook.sendFacebookTrackingData("login", "pop_up", "click", Value());
    // A player who is already logged in skips the login and the token. The busy flag stays set on
    // this path until the overlay is refreshed or entered again.
    if (facebook.isLoggedIn()) {
        openFacebookScreen();
        return;
    }
    facebook.login(lifetime_.guard([this](const Value& result) {
        busy_ = false;
        if (qvlib::member(result, "isLoggedIn") == true) {
            // After a successful login the screen opens only from the token call's callback, so
            // the token is handled first. A failed or cancelled login has no token to send and
            // opens the screen directly.
            game::FacebookManager::getInstance().sendFacebookAccessToken(lifetime_.guard([] { openFacebookScreen(); }));
        } else {
            openFacebookScreen();
        }
    }));
}

void FacebookPopupOverlay::onInvite() {
    const auto picker = friendPicker();
    const std::size_t selected = picker ? picker->getSelectedFriendCount() : 0;
    // With no friend selected the press is ignored and the picker stays open. A count above 0 also
    // proves that `picker` is not null, which the send below relies on.
    if (busy_ || selected == 0) return;
    busy_ = true;
    game::FacebookManager::getInstance().sendFacebookTrackingData("invite", Value(), "sent", selected);
    // The invitations are sent before the close, while the picker and its selection still exist.
    picker->sendInviteToSelectedFriends(text(invitePopup_, "facebookMessage"));
    close();
}

void FacebookPopupOverlay::closeUnlessBusy() {
    if (!busy_) close();
}

void FacebookPopupOverlay::close() { common::NavControllerV3::getInstance().popOverlay(); }

void FacebookPopupOverlay::openFacebookScreen() { common::NavControllerV3::getInstance().pushScreen(facebook::screenPath); }

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(
        FacebookPopupOverlay::overlayPath, [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            const Value& popup = qvlib::member(params, "facebookPopup");
            const std::string type = text(popup, "type");
            if (!popup.is_object()) return std::make_shared<overlays::SelfClosingOverlay>(FacebookPopupOverlay::overlayPath, "no facebookPopup given");
            // Only these two types have a button action. This check matters because `onButton`
            // treats everything except "invite" as a login.
            if (type != "invite" && type != "login")
                return std::make_shared<overlays::SelfClosingOverlay>(FacebookPopupOverlay::overlayPath, "unknown popup type '" + type + "'");
            return std::make_shared<FacebookPopupOverlay>(popup);
        });
}

}  // namespace ui::screens::overlays::facebook_popup_overlay
