/*
 * Decides when to ask the player for a rating, shows the question and acts on the answer. `init`
 * counts the app start and picks the store link, `askForRating` checks `isAllowed` and opens one
 * of two popups, and both lead to `onRatingHandler`. What must outlast a session (the starts, the
 * answer and the time of the next question) is kept in the settings, while the callback and the
 * place of the question wait in members.
 */
#include "qvlib/rating/ratingsmanager.h"

#include <string>

#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "qvlib/display/init.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/utils/util.h"

namespace qvlib::rating {

namespace {

using RatingsManagerSlot = platform::Singleton<RatingsManager>;
using qvlib::settings::SettingsManager;
using qvlib::utils::Util;

// A stored setting as a number; anything that is not one reads as 0.
double numberSetting(const char* key) {
    const Value value = SettingsManager::getInstance().getValue(key, 0);
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        try {
            // Reads a leading number, so "12abc" gives 12; text without one, or a number out of
            // range, throws and reads as 0.
            return std::stod(value.get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

// In seconds, the unit of the stored time for asking again and of `delay_`.
double now() { return static_cast<double>(platform::runtime::Runtime::getInstance().wallClockSeconds()); }

// The caller's text if `texts` is an object with a string in that field, else the localized text
// of `key`.
std::string textOr(const Value& texts, const char* field, const char* key) {
    const Value& given = texts.is_object() ? texts.value(field, Value()) : Value();
    return given.is_string() ? given.get<std::string>() : _T(key);
}

// The default opener reports success whatever happens to the link, so with it the OK button counts
// as accepted.
bool openWithRuntime(const std::string& url) {
    platform::runtime::Runtime::getInstance().openURL(url);
    return true;
}

}  // namespace

RatingsManager& RatingsManager::getInstance() {
    return RatingsManagerSlot::get([] { return new RatingsManager(); });
}

void RatingsManager::resetForTests() { RatingsManagerSlot::reset(); }

RatingsManager::RatingsManager() : platform_{.openUrl = openWithRuntime, .windowsAppId = {}} {
    // Must be set before the next call, which chooses the App Store link form by it.
    iosSevenOrLater_ = Util::isIOS7OrHigher();
    setStoreHosts({});
}

// Rebuilds only the link prefixes. `init` joins them with the app's id, so new hosts take effect
// at the next `init`.
void RatingsManager::setStoreHosts(const StoreHosts& hosts) {
    apple_ratingslink_ = iosSevenOrLater_
                             ? "itms-apps://" + hosts.appStore + "/app/id"
                             : "itms-apps://" + hosts.oldAppStore +
                                   "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=";
    // A plain web link: the Windows Phone store is reached without encryption.
    windows_ratingslink_ = "http://" + hosts.windowsStore + "/s?appId=";
}

void RatingsManager::init(const std::string& appId, const std::string& packageId, bool useQvPopup,
                          std::optional<double> delaySeconds) {
    // Each call counts as one app start, so it belongs once in a run.
    SettingsManager::getInstance().setValue(numStartsKey, numberSetting(numStartsKey) + 1);
    app_id_ = appId;
    package_id_ = packageId;
    // Without a value the present delay stays.
    if (delaySeconds) delay_ = *delaySeconds;
    if (Util::isAndroid())
        ratingslink_ = googleRatingsLink + package_id_;
    else if (Util::isWindows())
        ratingslink_ = windows_ratingslink_ + platform_.windowsAppId;
    else
        ratingslink_ = apple_ratingslink_ + app_id_;
    useQvPopup_ = useQvPopup;
}

// The stored answer is 0 while open, 1 after accepting and -1 after declining, and either answer
// ends the asking. The start count must exceed the minimum: with a minimum of 5, the sixth start
// is the first that may ask.
bool RatingsManager::isAllowed() const {
    return numberSetting(hasRatedKey) == 0 && numberSetting(askAgainKey) < now() &&
           numberSetting(numStartsKey) > minimumappstarts_;
}

void RatingsManager::askForRating(const Value& shownAt, const Value& texts, Callback callback) {
    const std::string title = textOr(texts, "ratingQuestionTitle", "RATING_QUESTION_TITLE");
    const std::string text = textOr(texts, "ratingQuestionText", "RATING_QUESTION_TEXT");
    std::vector<std::string> buttons = {textOr(texts, "buttonOkText", "BUTTON_OK"),
                                        textOr(texts, "buttonNoThanksText", "BUTTON_NO_THANKS"),
                                        textOr(texts, "buttonMaybeLaterText", "BUTTON_MAYBE_LATER")};
    shownat_ = shownAt;
    cb_ = std::move(callback);
    // Ends without a report and without running the callback.
    if (!isAllowed()) return;
    report("shown");
    if (useQvPopup_) {
        qvlib::display::showAlert(title, text, Value(buttons), [](const Value& data) {
            const Value& index = data.is_object() ? data.value("index", Value()) : Value();
            // Data without a numeric index becomes 0, which the handler treats as "maybe later".
            RatingsManager::getInstance().onRatingHandler(index.is_number() ? index.get<int>() : 0);
        });
    } else {
        platform::native::Alerts::getInstance().show(title, text, std::move(buttons),
                                                     [](int index) { RatingsManager::getInstance().onRatingHandler(index); });
    }
}

void RatingsManager::askAgainLater() const {
    // At time 1000 with a delay of 500 the question may come again once the clock is past 1500.
    SettingsManager::getInstance().setValue(askAgainKey, now() + delay_);
}

// The index follows the button order from 1: OK, no thanks, maybe later. Any other value, such as
// 0, counts as later.
void RatingsManager::onRatingHandler(int index) {
    auto& settings = SettingsManager::getInstance();
    if (index == 1) {
        // A missing opener counts as a failure to open.
        const bool opened = platform_.openUrl && platform_.openUrl(ratingslink_);
        if (opened) {
            settings.setValue(hasRatedKey, 1);
            report("accepted");
        } else {
            // The answer stays open here, so the player is asked again after the delay.
            askAgainLater();
            report("cantopen");
        }
    } else if (index == 2) {
        settings.setValue(hasRatedKey, -1);
        askAgainLater();
        report("denied");
    } else {
        askAgainLater();
        report("delayed");
    }
    // The member is emptied before the call, so the callback runs once and may itself start a new
    // question with its own callback.
    if (const auto callback = std::exchange(cb_, nullptr)) callback();
}

void RatingsManager::report(const std::string& outcome) const {
    logging::log().msg("RatingsManager:", outcome);
    // The tracker is optional; it also gets the place given to `askForRating`.
    if (tracker_) tracker_(outcome, shownat_);
}

}  // namespace qvlib::rating
