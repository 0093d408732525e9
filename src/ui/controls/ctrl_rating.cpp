#include "ui/controls/ctrl_rating.h"

#include "ui/controls/control_on_view.h"
#include "appversion.h"
#include "build_flags.h"
#include "qvlib/rating/ratingsmanager.h"
#include "factory/uifactory2.h"
#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "util/tracking_util.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using pellux::widgets::WidgetOptions;

constexpr const char* backgroundImage = "assets/gfx/hud/popupframe/promo/popup_bg.jpg";

void track(const char* action) {
    Value data = {{"action", action}};
    util::tracking_util::trackEvent(CtrlRating::event, data);
}

void setText(const pellux::widgets::WidgetPtr& widget, const Value& text) {
    if (!widget || !text.is_string()) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    widget->update(call);
}

void setText(const std::shared_ptr<widgets::DefaultButton>& button, const Value& text) {
    if (!button || !text.is_string()) return;
    WidgetOptions call;
    call.data = {{"txt", text}};
    button->update(call);
}

}  // namespace

std::shared_ptr<CtrlRating> CtrlRating::create(const Options& options) {
    return createOnContainer<CtrlRating>(options);
}

void CtrlRating::build() {
    const auto view = getViewObject();
    catcher_ = components::CompClickCatcher::create({.layout = "default.center", .parent = view},
                                                    {.callback = [] {}, .active = true});
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "ratingPopup.background"}, {"img", backgroundImage}};
    factory::uifactory2::createImage(background);
    WidgetOptions border;
    border.parent = view;
    border.data = {{"layout", {{"x", 0}, {"y", 0}, {"width", 290}, {"height", 260}, {"alignment", "center"}}}};
    factory::uifactory2::createSlicedBorder(border);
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
        button.data = {{"layout", layout}, {"txt", ""}};
        *slot = factory::uifactory2::createOvalButton(button).get<widgets::DefaultButton>();
    }
}

void CtrlRating::update(const Value& action) {
    if (action.is_null()) return;
    const Value& texts = qvlib::member(action, "text");
    for (const char* field : {"ratingQuestionTitle", "ratingQuestionText", "buttonOkText", "buttonNoThanksText",
                              "buttonMaybeLaterText"}) {
        if (const Value& given = qvlib::member(texts, field); given.is_string()) questionTexts_[field] = given;
    }
    setText(textLabel(), qvlib::member(texts, "ZorvaneRatingText"));
    setText(yesButton(), qvlib::member(texts, "ZorvaneRatingOkText"));
    setText(noButton(), qvlib::member(texts, "ZorvaneRatingNoText"));
    if (const auto yes = yesButton()) yes->setCallback(lifetime_.guard([this](WidgetOptions&) { accept(); }));
    if (const auto no = noButton()) no->setCallback(lifetime_.guard([this](WidgetOptions&) { decline(); }));
}

void CtrlRating::enter() {
    if (entered_) return;
    entered_ = true;
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { decline(); }));
    if (const auto catcher = catcher_.lock()) catcher->enter();
}

void CtrlRating::exit() {
    if (!entered_) return;
    entered_ = false;
    for (const auto& button : {yesButton(), noButton()})
        if (button) button->setCallback(nullptr);
    if (const auto catcher = catcher_.lock()) {
        catcher->setActive(false);
        catcher->exit();
    }
    common::BackButtonManager::getInstance().popFn();
}

void CtrlRating::accept() {
    track("acceptedRating");
    auto& ratings = qvlib::rating::RatingsManager::getInstance();
    ratings.setStoreHosts(
        {.appStore = build_flags::appStoreHost, .oldAppStore = build_flags::oldAppStoreHost, .windowsStore = build_flags::windowsStoreHost});
    const auto& app = appversion::get();
    ratings.init(app.apple_app_id, app.google_package_id, false, 0);
    ratings.askForRating(true, questionTexts_, lifetime_.guard([this] { decline(); }));
}

void CtrlRating::decline() {
    track("declinedRating");
    common::NavControllerV3::getInstance().popOverlay();
}

}  // namespace ui::controls
