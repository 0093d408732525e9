/*
 * Shows one finished request as a reward popup that is built in the constructor, before the
 * overlay is entered. `enter` and `exit` pass the screen's life on to that popup and keep one back
 * handler for it. The popup's button and its close controls share the busy flag, so nothing but
 * the back key closes the overlay once "Ok" has been accepted.
 */
#include "ui/screens/overlays/facebook_finished_request_overlay.h"

#include "game/hudmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/facebook/facebook_screen.h"
#include "ui/screens/overlays/self_closing_overlay.h"

namespace ui::screens::overlays::facebook_finished_request_overlay {

namespace {

using components::facebook::ViewFacebookWithRewardTextPopup;

void close() { common::NavControllerV3::getInstance().popOverlay(); }

}  // namespace

Value rewardTextColour(const Value& rewardInfo) {
    const Value& textColor = qvlib::member(rewardInfo, "textColor");
    return textColor.is_null() ? qvlib::member(rewardInfo, "color") : textColor;
}

FacebookFinishedRequestOverlay::FacebookFinishedRequestOverlay(const Value& request) {
    lifetime_.bindTo(*this);
    const Value& header = qvlib::member(request, "header");
    const Value& reward = qvlib::member(request, "rewardInfo");
    auto& hud = game::HudManager::getInstance();
    hud.scheduleWaitingIndicator(0, _T("Loading"));
    // Only a weak reference is kept, so the overlay does not own the popup, and each later use
    // goes through `rewardPopup()` and checks the result for null.
    popup_ = ViewFacebookWithRewardTextPopup::create(
        {.parent = getView(),
         .rewardImg = qvlib::stringField(reward, "img"),
         .header = {.txt = qvlib::stringField(header, "text"), .txtColor = qvlib::member(header, "color")},
         .rewardTxt = {.txt = qvlib::stringField(reward, "text"), .txtColor = rewardTextColour(reward)},
         .textRight = {.txt = qvlib::stringField(request, "text")},
         .faceBookBtn = {.txt = _T("Ok"), .callback = lifetime_.guard([this] { onOk(); })},
         .closeXBtnCallback = lifetime_.guard([this] { closeUnlessBusy(); }),
         .clickCatcherCallback = lifetime_.guard([this] { closeUnlessBusy(); })});
    hud.abortWaitingIndicator();
}

void FacebookFinishedRequestOverlay::enter() {
    if (const auto popup = rewardPopup()) popup->enter();
    // The back key skips the busy check, unlike the popup's close button and click catcher.
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([] { close(); }));
    backHandler_ = true;
    game::HudManager::getInstance().abortWaitingIndicator();
}

void FacebookFinishedRequestOverlay::exit() {
    if (const auto popup = rewardPopup()) popup->exit();
    // The flag ties this pop to the push in `enter`: an exit without an enter, or a second exit,
    // leaves other screens' handlers on the stack.
    if (backHandler_) common::BackButtonManager::getInstance().popFn();
    backHandler_ = false;
}

void FacebookFinishedRequestOverlay::onOk() {
    if (busy_) return;
    busy_ = true;
    // The overlay is popped before the screen is pushed, and the busy flag stays set, so a second
    // press cannot push the screen twice.
    close();
    common::NavControllerV3::getInstance().pushScreen(facebook::screenPath);
}

void FacebookFinishedRequestOverlay::closeUnlessBusy() {
    if (!busy_) close();
}

void registerOverlay() {
    common::ScreenRegistry::getInstance().add(
        FacebookFinishedRequestOverlay::overlayPath,
        [](const Value& params, const common::ScreenCallbacks&) -> common::screenhelper::ScreenPtr {
            const Value& request = qvlib::member(params, "facebookPopup");
            // A missing or malformed record still has to yield a screen, so the factory returns
            // one that closes itself and carries the reason.
            if (!request.is_object())
                return std::make_shared<overlays::SelfClosingOverlay>(FacebookFinishedRequestOverlay::overlayPath,
                                                            "no facebookPopup given");
            return std::make_shared<FacebookFinishedRequestOverlay>(request);
        });
}

}  // namespace ui::screens::overlays::facebook_finished_request_overlay
