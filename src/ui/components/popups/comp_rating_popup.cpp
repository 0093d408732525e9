/*
 * Puts together a yes/no popup from a background, a picture, a label and two buttons, then fills
 * and wires it in update(). build() creates the label and the buttons with empty texts; update()
 * stores the callbacks, connects the buttons, sets the texts and switches on the tap catcher.
 * `entered_` pairs enter() with exit(). exit() undoes the wiring and enter() does not restore it,
 * so a popup shown again needs another update() before its buttons respond.
 */
#include "ui/components/popups/comp_rating_popup.h"

#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "ui/components/popups/promo_backdrop.h"
#include "ui/components/shown_text.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetOptions;

}  // namespace

std::shared_ptr<CompRatingPopup> CompRatingPopup::create(const Options& options) {
    return controls::createOnContainer<CompRatingPopup>(options);
}

void CompRatingPopup::build() {
    const auto view = getViewObject();
    catcher_ = CompClickCatcher::create({.layout = "default.center", .parent = view});
    addPromoBackdrop(view, "ratingPopup.background",
                     {{"x", 0}, {"y", 0}, {"width", 290}, {"height", 260}, {"alignment", "center"}});
    WidgetOptions picture;
    picture.parent = view;
    picture.data = {{"layout", "ratingPopup.ratingImg"}, {"img", pictureImage}};
    factory::uifactory2::createImage(picture);
    WidgetOptions text;
    text.parent = view;
    text.data = {{"layout", "ratingPopup.ratingTextLbl"},
                 {"txt", ""},
                 {"fontSize", 16},
                 {"fitText", true},
                 {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                 {"txtColor", pellux::common::Styles::getInstance().colors().value("rating", Value())}};
    text_ = factory::uifactory2::createLabel(text);
    for (auto [slot, layout] : {std::pair{&yes_, "ratingPopup.yesBtn"}, std::pair{&no_, "ratingPopup.noBtn"}}) {
        WidgetOptions button;
        button.parent = view;
        button.data = {{"layout", layout}, {"txt", ""}, {"font", pellux::common::Fonts::getInstance().getBoldFont()}};
        *slot = factory::uifactory2::createOvalButton(button).get<widgets::DefaultButton>();
    }
}

void CompRatingPopup::update(const Update& update) {
    // An optional that holds an empty function is not the same as an absent one: it replaces the
    // stored callback, and a tap then does nothing.
    if (update.yesBtnCallback) yesCallback_ = *update.yesBtnCallback;
    if (update.noBtnCallback) noCallback_ = *update.noBtnCallback;
    // `callback` refers to the member itself, so a tap reads what is stored at that moment, not
    // what was there when the button was wired.
    const auto wire = [this](const std::shared_ptr<widgets::DefaultButton>& button, std::function<void()>& callback) {
        if (button) button->setCallback(lifetime_.guard([&callback](WidgetOptions&) {
            // The local copy keeps the function alive if the call replaces the stored one.
            if (const auto call = callback) call();
        }));
    };
    wire(yesButton(), yesCallback_);
    wire(noButton(), noCallback_);
    setShownText(textLabel(), update.zorvaneRatingText);
    setShownText(yesButton(), update.zorvaneRatingOkText);
    setShownText(noButton(), update.zorvaneRatingNoText);
    if (const auto catcher = catcher_.lock()) {
        catcher->update({.callback = [] {}, .active = true});
        if (const auto area = catcher->getViewObject()) area->toBack();
    }
}

void CompRatingPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto catcher = catcher_.lock()) catcher->enter();
}

void CompRatingPopup::exit() {
    // destroy() also ends up here, so a second exit stops at this check.
    if (!entered_) return;
    entered_ = false;
    for (const auto& button : {yesButton(), noButton()})
        if (button) button->setCallback(nullptr);
    if (const auto catcher = catcher_.lock()) {
        catcher->setActive(false);
        catcher->exit();
    }
}

}  // namespace ui::components::popups
