/*
 * Links the rating popup's buttons to tracking, the ratings manager and the overlay navigation.
 * The buttons get their callbacks in update, so a null record leaves them as they were. Both
 * answers end in decline, which closes the overlay: accept hands it to the ratings manager as the
 * callback, so a yes is tracked under both actions once that callback runs.
 */
#include "ui/controls/ctrl_rating.h"

#include "appversion.h"
#include "build_flags.h"
#include "qvlib/rating/ratingsmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/controls/control_on_view.h"
#include "util/tracking_util.h"

namespace ui::controls {

namespace {

void track(const char* action) {
    Value data = {{"action", action}};
    util::tracking_util::trackEvent(CtrlRating::event, data);
}

std::optional<std::string> textOf(const Value& texts, const char* field) {
    const Value& given = qvlib::member(texts, field);
    return given.is_string() ? std::optional(given.get<std::string>()) : std::nullopt;
}

}  // namespace

std::shared_ptr<CtrlRating> CtrlRating::create(const Options& options) {
    return createOnContainer<CtrlRating>(options);
}

// Needs view_ set beforehand, because the popup takes its parent from it.
void CtrlRating::build(const Options& options) {
    popup_ = components::popups::CompRatingPopup::create({.layout = "default.center", .parent = getViewObject()});
    update(options.params);
}

std::shared_ptr<widgets::DefaultButton> CtrlRating::yesButton() const {
    const auto shown = popup();
    return shown ? shown->yesButton() : nullptr;
}

std::shared_ptr<widgets::DefaultButton> CtrlRating::noButton() const {
    const auto shown = popup();
    return shown ? shown->noButton() : nullptr;
}

pellux::widgets::WidgetPtr CtrlRating::textLabel() const {
    const auto shown = popup();
    return shown ? shown->textLabel() : nullptr;
}

// Texts are treated in two ways: the question texts merge into questionTexts_, so a field missing
// here keeps its former value, while a missing popup text is passed on as an empty optional. An
// empty string counts as given and replaces the old question text.
void CtrlRating::update(const Value& action) {
    if (action.is_null()) return;
    const Value& texts = qvlib::member(action, "text");
    for (const char* field : {"ratingQuestionTitle", "ratingQuestionText", "buttonOkText", "buttonNoThanksText",
                              "buttonMaybeLaterText"}) {
        if (const auto given = textOf(texts, field)) questionTexts_[field] = *given;
    }
    if (const auto shown = popup())
        shown->update({.yesBtnCallback = lifetime_.guard([this] { accept(); }),
                       .noBtnCallback = lifetime_.guard([this] { decline(); }),
                       .zorvaneRatingText = textOf(texts, "ZorvaneRatingText"),
                       .zorvaneRatingOkText = textOf(texts, "ZorvaneRatingOkText"),
                       .zorvaneRatingNoText = textOf(texts, "ZorvaneRatingNoText")});
}

void CtrlRating::enter() {
    if (entered_) return;
    entered_ = true;
    // The back function goes onto the shared BackButtonManager, and popFn takes no argument to say
    // whose function to remove, so entered_ must keep pushes and pops in balance; an extra pop
    // could take away another control's function.
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { decline(); }));
    if (const auto shown = popup()) shown->enter();
}

void CtrlRating::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = popup()) shown->exit();
    common::BackButtonManager::getInstance().popFn();
}

void CtrlRating::accept() {
    track("acceptedRating");
    auto& ratings = qvlib::rating::RatingsManager::getInstance();
    ratings.setStoreHosts({.appStore = build_flags::appStoreHost,
                           .oldAppStore = build_flags::oldAppStoreHost,
                           .windowsStore = build_flags::windowsStoreHost});
    const auto& app = appversion::get();
    ratings.init(app.apple_app_id, app.google_package_id, false, 0);
    ratings.askForRating(true, questionTexts_, lifetime_.guard([this] { decline(); }));
}

void CtrlRating::decline() {
    track("declinedRating");
    common::NavControllerV3::getInstance().popOverlay();
}

}  // namespace ui::controls
