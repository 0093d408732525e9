/*
 * Builds a popup's container, click catcher and frame, and supplies the steps for showing it,
 * wiring its answers and leaving it. The container view owns the popup, while the popup refers to
 * its views and to itself weakly, so no ownership cycle keeps a removed popup alive. Button and
 * back-key handlers look up the stored answer at the moment of the press, so a later answer
 * replaces an earlier one. `exit()` takes back the single back-key entry the popup may have
 * pushed.
 */
#include "ui/components/default_frame_popup.h"

#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "platform/input/input.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::components {

std::shared_ptr<DefaultFramePopup> DefaultFramePopup::build(std::shared_ptr<DefaultFramePopup> popup,
                                                            const Options& options, const Look& look) {
    auto containerOptions = std::make_shared<pellux::widgets::WidgetOptions>();
    containerOptions->parent = options.parent;
    containerOptions->data = {{"layout", options.layout}};
    const auto view = pellux::widgets::Ui::createContainer(containerOptions);
    // Touches are held only after this check, so a failed container leaves the input as it was and
    // just drops the popup.
    if (!view) return nullptr;
    popup->view_ = view;
    popup->keepsEnteredFlag_ = look.keepsEnteredFlag;
    const Value gray = pellux::common::Styles::getInstance().colors().value("grayTransparent", Value());
    // The touches meant for the screen below do not reach the popup.
    platform::input::Input::getInstance().holdTouches();
    popup->catcher_ = CompClickCatcher::create(
        {.layout = "default.center", .color = look.catcher == Catcher::gray ? gray : Value(), .parent = view});
    popup->frame_ = CompDefaultPopup::create({.layout = "default.center", .parent = view, .height = look.height});
    // `popup` is empty after the move, so the rest goes through the handle. `self_` has to be set
    // before handlers are wired, because they capture a copy of it; a copy taken earlier would
    // stay expired and the press would do nothing.
    const auto handle = view->own(std::move(popup));
    handle->self_ = handle;
    util::destroyOnRemoval(*view, handle);
    return handle;
}

void DefaultFramePopup::enter() {
    if (keepsEnteredFlag_ && entered_) return;
    entered_ = true;
    onEnter();
}

void DefaultFramePopup::exit() {
    // Removing the container also runs `exit()`, so it can come twice. With the flag the second
    // call stops here; without it the steps below repeat, and `backPushed_` still limits the pop
    // to one.
    if (keepsEnteredFlag_ && !entered_) return;
    entered_ = false;
    if (const auto box = catcher()) {
        box->setActive(false);
        box->exit();
    }
    if (const auto popup = frame()) popup->exit();
    if (backPushed_) {
        backPushed_ = false;
        ui::common::BackButtonManager::getInstance().popFn();
    }
    // A viewer opened from the popup's card leaves with the popup.
    if (const auto viewer = viewer_.lock()) viewer->close();
    onExit();
}

void DefaultFramePopup::activate() {
    if (const auto box = catcher()) {
        box->update({.callback = [] {}, .active = true});
        box->enter();
    }
    if (const auto popup = frame()) {
        popup->enter();
        if (const auto view = popup->getViewObject()) view->toFront();
    }
}

void DefaultFramePopup::wireAnswer(std::function<void(bool)> answer) {
    // Stored before the frame check, so the back key can still answer when there is no frame.
    answer_ = std::move(answer);
    const auto popup = frame();
    if (!popup) return;
    const auto wire = [this](const std::shared_ptr<widgets::DefaultButton>& button, bool ok) {
        if (!button) return;
        // Captured weakly: the button sits in a view the popup belongs to, and a strong capture
        // would let it keep its own popup alive.
        button->setCallback([weak = self_, ok](pellux::widgets::WidgetOptions&) {
            // Held for the call: the answer may remove the popup.
            const auto self = weak.lock();
            if (!self) return;
            // `answer` is a copy, so the running function survives even if it stores a new one
            // through `wireAnswer()`.
            if (const auto answer = self->answer_) answer(ok);
        });
    };
    wire(popup->okButton(), true);
    wire(popup->cancelButton(), false);
}

void DefaultFramePopup::pushBackAnswer(std::function<void()> onBack) {
    onBack_ = std::move(onBack);
    // A second call only swaps the function: two calls leave one entry on the back stack, matching
    // the single pop in `exit()`.
    if (backPushed_) return;
    backPushed_ = true;
    ui::common::BackButtonManager::getInstance().pushCustomFn([weak = self_] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto onBack = self->onBack_) onBack();
    });
}

void DefaultFramePopup::answerWith(std::function<void(bool)> callback, bool backKey) {
    wireAnswer(std::move(callback));
    if (!backKey) return;
    // Back counts as a no. It reads `answer_` at the press, so a later `wireAnswer()` changes the
    // buttons and the key together.
    pushBackAnswer([weak = self_] {
        const auto self = weak.lock();
        if (!self) return;
        if (const auto answer = self->answer_) answer(false);
    });
}

void DefaultFramePopup::frameToFront() {
    if (const auto popup = frame(); popup && popup->getViewObject()) popup->getViewObject()->toFront();
}

void DefaultFramePopup::setOkButton(const std::string& text, const std::string& icon, double iconScale) {
    const auto popup = frame();
    const auto button = popup ? popup->okButton() : nullptr;
    if (!button) return;
    pellux::widgets::WidgetOptions call;
    call.data = {{"txt", text}};
    // Without an icon name the three icon fields are left out of the update rather than sent
    // empty.
    if (!icon.empty()) {
        call.data["activeIcn"] = icon;
        call.data["icnxscale"] = iconScale;
        call.data["icnyscale"] = iconScale;
    }
    button->update(call);
}

void DefaultFramePopup::firePressed(const std::string& eventid) {
    pellux::widgets::UiEvent event;
    event.type = "pressed";
    event.sourceRecord = {{"eventid", eventid}};
    pellux::widgets::UiEvents::getInstance().fire(event);
}

void DefaultFramePopup::dispatchAnswer(const std::string& name, bool ok) {
    // For the name "buy" a yes gives "buy_ok", both as the event and as the record's name; a no
    // gives "buy_cancel".
    const std::string event = name + (ok ? "_ok" : "_cancel");
    // Listeners get the popup itself as the dispatcher beside the record.
    emit(event, {{"name", event}});
}

void DefaultFramePopup::openViewerOnTap(const std::shared_ptr<CompCardV3>& card) {
    const auto view = std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
    if (!card || !view) return;
    // Cards share one viewer: the first call creates it and gives it to the view, and later calls
    // wire their card to the same one while it lives.
    auto viewer = viewer_.lock();
    if (!viewer) {
        viewer = std::make_shared<CardViewerOnTap>();
        view->own(viewer);
        viewer_ = viewer;
    }
    viewer->wire(card, {.parent = view, .cardPiece = true});
}

}  // namespace ui::components
