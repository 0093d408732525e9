/*
 * Shows one dialog and leads its buttons, its close button and the back key into report(), which
 * releases the back key and calls the stored callback with the choice. pushPopup() first removes
 * the previous dialog and its hold on the back key, then stores the new callback. The dialog is
 * held weakly, so activePopup() gives null once it is gone.
 */
#include "ui/cloud/clouduserhelper.h"

#include "game/hudmanager.h"
#include "platform/singleton.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::cloud {

CloudUserHelper& CloudUserHelper::getInstance() { return platform::Singleton<CloudUserHelper>::get(); }

CloudUserHelper::CloudUserHelper() {
    backKey_.setHandler("backButtonPressedHandler", [this](qvlib::EventDispatcher&, const Value&) { report(cancelled); });
}

CloudUserHelper::~CloudUserHelper() { takeBackKey(false); }

void CloudUserHelper::pushPopup(const std::string& text, const std::vector<ButtonEntry>& buttons, bool cancel,
                                Choice callback) {
    closeActivePopup();
    takeBackKey(false);
    callback_ = std::move(callback);
    components::popups::CompCloudPopup::Params params;
    params.textBodyLblTxt = text;
    if (!buttons.empty()) {
        params.yesBtnTxt = buttons[0].text;
        params.yesBtnCallback = lifetime_.guard([this] { report(1); });
    }
    if (buttons.size() > 1) {
        params.noBtnTxt = buttons[1].text;
        params.noBtnCallback = lifetime_.guard([this] { report(2); });
    }
    if (cancel) {
        params.closeBtnCallback = lifetime_.guard([this] { report(cancelled); });
        takeBackKey(true);
    }
    const auto popup = components::popups::CompCloudPopup::create({.params = params});
    if (!popup) return;
    popup_ = popup;
    popup->enter();
    game::HudManager::getInstance().addToTopGroup(popup->getViewObject());
}

void CloudUserHelper::closeActivePopup() {
    if (const auto popup = activePopup()) util::safeRemoveObject(popup->getViewObject());
}

void CloudUserHelper::report(int choice) {
    takeBackKey(false);
    // Called through a copy, as the callback may ask the next question with pushPopup(), which
    // replaces callback_ while this one still runs.
    if (const auto callback = callback_) callback(choice);
}

void CloudUserHelper::takeBackKey(bool take) {
    // A repeated call changes nothing, so the listener is subscribed once at most and the ignore
    // status is lifted only if this helper had set it.
    if (take == holdsBackKey_) return;
    holdsBackKey_ = take;
    auto& backButton = common::BackButtonManager::getInstance();
    backButton.setBackButtonIgnoreStatus(take);
    if (take) {
        backKey_.subscribeTo(backButton, "backButtonPressed");
    } else {
        backKey_.unsubscribeFrom(backButton, "backButtonPressed");
    }
}

}  // namespace ui::cloud
