// The store-rating question: asked at most as often as the settings allow, it opens the store's
// review page when the player agrees and remembers the answer, so that a player who rated or
// declined is never asked again. The settings (numbers, stored at once):
//
//   "ratings.numstarts"  app starts; the question needs more than `minimumappstarts`
//   "ratings.hasrated"   0 not answered, 1 rated (the store page opened), -1 declined
//   "ratings.askagain"   wall-clock second before which the question is not asked
//
// OK opens the store link (rated; "cantopen" and asked again after the delay when the platform
// cannot open it), No thanks declines, any other answer asks again after the delay. Each outcome
// ("shown", "accepted", "cantopen", "denied", "delayed") goes to the tracker when one is set.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib::rating {

class RatingsManager {
public:
    // Receives each outcome with the label of where the question was shown.
    using Tracker = std::function<void(const std::string& outcome, const Value& shownAt)>;
    using Callback = std::function<void()>;
    // The hosts of the review links, from the app's configuration.
    struct StoreHosts {
        std::string appStore;     // iOS 7 and later
        std::string oldAppStore;  // iOS before 7
        std::string windowsStore;
    };

    // What the manager asks of the platform: opening an address (true when it opened; by
    // default the runtime's, which records it and opens) and the running app's Windows Phone
    // store id.
    struct Platform {
        std::function<bool(const std::string& url)> openUrl;
        std::string windowsAppId;
    };

    static constexpr const char* numStartsKey = "ratings.numstarts";
    static constexpr const char* hasRatedKey = "ratings.hasrated";
    static constexpr const char* askAgainKey = "ratings.askagain";
    static constexpr const char* googleRatingsLink = "market://details?id=";

    static RatingsManager& getInstance();
    static void resetForTests();

    // Sets the hosts and rebuilds the iOS and Windows prefixes.
    void setStoreHosts(const StoreHosts& hosts);
    // Counts a start, keeps the ids, takes the delay when given (also 0) and the own-alert
    // choice, and chooses the store link of this platform.
    void init(const std::string& appId, const std::string& packageId, bool useQvPopup = false,
              std::optional<double> delaySeconds = std::nullopt);
    void setTracker(Tracker tracker) { tracker_ = std::move(tracker); }
    void setPlatform(Platform platform) { platform_ = std::move(platform); }
    // Shows the question when the settings allow it; `texts` may give ratingQuestionTitle,
    // ratingQuestionText, buttonOkText, buttonNoThanksText and buttonMaybeLaterText. The label
    // and the callback are kept either way; the callback runs after an answer only.
    void askForRating(const Value& shownAt, const Value& texts = Value(), Callback callback = {});
    // The answer: the number of the pressed button, from 1.
    void onRatingHandler(int index);
    void askForLike() {}

    bool isAllowed() const;
    const std::string& ratingsLink() const { return ratingslink_; }
    double delay() const { return delay_; }
    double minimumAppStarts() const { return minimumappstarts_; }

private:
    RatingsManager();
    void report(const std::string& outcome) const;
    void askAgainLater() const;

    Tracker tracker_;
    Platform platform_;
    Value shownat_;
    std::string ratingslink_;
    std::string package_id_;
    std::string app_id_;
    std::string apple_ratingslink_;
    std::string windows_ratingslink_;
    bool iosSevenOrLater_ = false;
    double minimumappstarts_ = 0;
    double delay_ = 86400;
    bool useQvPopup_ = false;
    Callback cb_;
};

}  // namespace qvlib::rating
