/*
 * Builds a yes/no dialog from fixed layouts and turns a press into one callback. `build` makes the
 * widgets, stores the callbacks and fills in the texts, but no button is wired until `enter`
 * connects them, pushes a back handler and activates the catcher. A press locks the buttons before
 * it runs its answer. `exit` takes the callbacks off and pops the back handler, and `entered_`
 * keeps the two calls in pairs.
 */
#include "ui/components/popups/comp_cloud_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "qvlib/logging/logger.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"
#include "ui/components/popups/promo_backdrop.h"
#include "ui/components/shown_text.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

constexpr double centredYesX = 0;
constexpr double buttonImageWidthScale = 0.9;

Value boldFont() { return pellux::common::Fonts::getInstance().getBoldFont(); }

// Layout and font are written after `look` is moved in, so they win over the same keys in it.
WidgetPtr label(const WidgetPtr& parent, const char* layout, Value look) {
    WidgetOptions options;
    options.parent = parent;
    options.data = std::move(look);
    options.data["layout"] = layout;
    options.data["font"] = boldFont();
    return factory::uifactory2::createLabel(options);
}

std::shared_ptr<widgets::DefaultButton> longButton(const WidgetPtr& parent, const char* layout) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout}, {"txt", ""}, {"imgxscale", buttonImageWidthScale}};
    return factory::uifactory2::createLongOvalButton(options).get<widgets::DefaultButton>();
}

}  // namespace

std::shared_ptr<CompCloudPopup> CompCloudPopup::create(const Options& options) {
    return controls::createOnContainer<CompCloudPopup>(options);
}

void CompCloudPopup::build(const Options& options) {
    const auto view = getViewObject();
    const Params& params = options.params;
    catcher_ = CompClickCatcher::create({.layout = "default.center", .color = {{"r", 0}, {"g", 0}, {"b", 0}, {"a", 148}},
                                         .parent = view},
                                        {.callback = [] {}, .active = false});

    addPromoBackdrop(view, "compDialogBoxPopup.background", "compDialogBoxPopup.border");

    headline_ = label(view, "compDialogBoxPopup.headlineLbl",
                      {{"fontSize", 25},
                       {"shadowColor", pellux::common::Styles::getInstance().colors().value("black", Value())},
                       {"shadowOffset", {{"x", 1.5}, {"y", 1.5}}}});
    body_ = label(view, "compDialogBoxPopup.textBodyLbl", {{"fontSize", 16}, {"txtAlignVertical", "top"}});

    // A text or a callback alone is enough, and an empty string counts as a text because only its
    // presence is tested. Without a no button the yes button leaves its layout place for x 0.
    const bool makesNo = params.noBtnTxt || params.noBtnCallback;
    if (makesNo) no_ = longButton(view, "compDialogBoxPopup.noBtn");
    const auto yes = longButton(view, "compDialogBoxPopup.yesBtn");
    yes_ = yes;
    if (yes && !makesNo && yes->getViewObject()) yes->getViewObject()->x = centredYesX;
    if (params.closeButton) {
        WidgetOptions close;
        close.parent = view;
        close.data = {{"layout", "compDialogBoxPopup.closeBtn"}};
        close_ = factory::uifactory2::createCloseButton(close).get<widgets::DefaultButton>();
    }

    yesCallback_ = params.yesBtnCallback;
    noCallback_ = params.noBtnCallback;
    // Filled even when no close button is made, because the back handler pushed by `enter` runs it
    // too.
    closeCallback_ = params.closeBtnCallback ? params.closeBtnCallback : lifetime_.guard([this] { removeSelf(); });
    // Comes last, as it writes into the labels and buttons made above. `entered_` is still false
    // here, so the catcher stays inactive.
    update(params);
}

void CompCloudPopup::removeSelf() { util::safeRemoveObject(getViewObject()); }

void CompCloudPopup::update(const Texts& texts) {
    setShownText(yesButton(), texts.yesBtnTxt);
    setShownText(noButton(), texts.noBtnTxt);
    setShownText(headline_.lock(), texts.headlineLblTxt);
    setShownText(body_.lock(), texts.textBodyLblTxt);
    if (entered_) activateCatcher();
}

void CompCloudPopup::activateCatcher() {
    const auto catcher = catcher_.lock();
    if (!catcher) return;
    catcher->update({.callback = [] {}, .active = true});
    // The catcher shares the view with the buttons and has to lie under them, or it would take
    // their presses.
    if (const auto shield = catcher->getViewObject()) shield->toBack();
    // The buttons' own update unlocks a locked button.
    for (const auto& button : {yesButton(), noButton()})
        if (button) button->update(WidgetOptions{});
}

// Takes a pointer to the member instead of the function itself, so a press runs the callback
// stored at that moment.
void CompCloudPopup::wire(const std::shared_ptr<widgets::DefaultButton>& button,
                          std::function<void()> CompCloudPopup::*callback) {
    if (!button) return;
    if (!(this->*callback)) {
        button->lock();
        return;
    }
    button->setCallback(lifetime_.guard([this, callback](WidgetOptions&) {
        // Locks first, so that a second press cannot start another answer while this one runs.
        lockAll();
        // A copy: the callback may remove the dialog, and with it this component.
        if (const auto answer = this->*callback) answer();
    }));
    button->unlock();
}

void CompCloudPopup::lockAll() {
    for (const auto& button : {yesButton(), noButton(), closeButton()}) util::lockIfExists(button);
}

// A second call before `exit` does nothing; otherwise two back handlers would be pushed and `exit`
// would pop just one.
void CompCloudPopup::enter() {
    if (entered_) return;
    entered_ = true;
    wire(yesButton(), &CompCloudPopup::yesCallback_);
    wire(noButton(), &CompCloudPopup::noCallback_);
    wire(closeButton(), &CompCloudPopup::closeCallback_);
    ui::common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] {
        if (const auto close = closeCallback_) close();
    }));
    if (const auto catcher = catcher_.lock()) catcher->enter();
    activateCatcher();
}

void CompCloudPopup::exit() {
    // `popFn` is not told whose handler to take, so an exit without an enter must not reach it.
    // This also lets `destroy` follow an explicit `exit`.
    if (!entered_) return;
    entered_ = false;
    ui::common::BackButtonManager::getInstance().popFn();
    for (const auto& button : {yesButton(), noButton(), closeButton()})
        if (button) button->setCallback(nullptr);
    if (const auto catcher = catcher_.lock()) catcher->exit();
    qvlib::logging::log().msg(exitLine);
}

}  // namespace ui::components::popups
