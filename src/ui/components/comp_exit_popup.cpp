/*
 * Asks the leave question and sends both the buttons and the back key to one stored callback.
 * `create` prepares the back-key handler, `show` subscribes it and puts the manager into ignore
 * mode, and `onExit` undoes both.
 */
#include "ui/components/comp_exit_popup.h"

#include "qvlib/loca/localizationmanager.h"
#include "ui/common/backbuttonmanager.h"

namespace ui::components {

std::shared_ptr<CompExitPopup> CompExitPopup::create(const Options& options, std::function<void(bool)> callback) {
    auto popup = make<CompExitPopup>(options, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
    if (!popup) return nullptr;
    popup->callback_ = std::move(callback);
    // The listener is a member of the popup, so its handler holds the popup weakly; a shared
    // pointer here would form a cycle and keep the popup alive.
    popup->backKey_.setHandler("backButtonPressedHandler", [popup = std::weak_ptr(popup)](qvlib::EventDispatcher&,
                                                                                         const Value&) {
        const auto self = popup.lock();
        if (!self) return;
        if (const auto callback = self->callback_) callback(false);
    });
    return popup;
}

void CompExitPopup::show() {
    activate();
    const auto popup = frame();
    if (!popup) return;
    popup->setText(popup->msg(), _T("Do you really want to stop the magic?"));
    // The message stands under the picture.
    if (const auto msg = popup->msg()) {
        // `setText` has just put the label back at its home, so these offsets do not add up when
        // the popup is shown again.
        msg->y += 135;
        msg->x += 10;
    }
    popup->setIcon("assets/gfx/nosheet_backgrounds/exit_popup_picture.jpg");
    if (const auto icon = popup->icon()) icon->y -= 40;
    setOkButton(_T("Exit game"));
    pellux::widgets::WidgetOptions eventid;
    eventid.data = {{"eventid", "exit_popup_ok_button"}};
    if (const auto ok = popup->okButton()) ok->update(eventid);
    eventid.data = {{"eventid", "exit_popup_cancel_button"}};
    if (const auto cancel = popup->cancelButton()) cancel->update(eventid);
    answerWith(
        [this](bool leave) {
            if (const auto callback = callback_) callback(leave);
        },
        false);
    auto& backButton = ui::common::BackButtonManager::getInstance();
    backButton.setBackButtonIgnoreStatus(true);
    backKey_.subscribeTo(backButton, "backButtonPressed");
    frameToFront();
}

// Has to match the end of `show`: with ignore mode left on, the back handlers beneath would stay
// silent after the popup closed.
void CompExitPopup::onExit() {
    auto& backButton = ui::common::BackButtonManager::getInstance();
    backKey_.unsubscribeFrom(backButton, "backButtonPressed");
    backButton.setBackButtonIgnoreStatus(false);
}

}  // namespace ui::components
