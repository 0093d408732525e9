/*
 * Checks when the rating question may be shown, what each answer stores and which store link a
 * platform gets. The state lives in the settings under three keys; init() counts a start, and
 * askForRating() opens an alert if the stored state allows it. Pressing a button then updates the
 * settings, informs the tracker and calls the callback. The wall clock is virtual and the link
 * opener only records addresses, so the stored times and opened links are exact.
 */
#include "qvlib/rating/ratingsmanager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/native/alerts.h"
#include "platform/runtime/runtime.h"
#include "qvlib/settings/settingsmanager.h"
#include "support/fixture.h"

namespace qvlib::rating {
namespace {

using platform::native::Alerts;
using qvlib::settings::SettingsManager;

constexpr std::int64_t clock0 = 1'700'000'000;

class RatingsManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::runtime::Runtime::getInstance().setVirtualWallClock(clock0);
        configure();
    }
    void configure() {
        // Reads the opens member at the time of the call, so a test can change the result later
        // without configuring again. The address is recorded even if opening is to fail.
        ratings().setPlatform({.openUrl = [this](const std::string& url) {
                                   opened.push_back(url);
                                   return opens;
                               },
                               .windowsAppId = "wp-1"});
        ratings().setStoreHosts({.appStore = "store.test", .oldAppStore = "oldstore.test", .windowsStore = "wpstore.test"});
    }
    static RatingsManager& ratings() { return RatingsManager::getInstance(); }
    static SettingsManager& settings() { return SettingsManager::getInstance(); }
    // A missing key reads as 0, which for the rating state means not answered yet.
    static double setting(const char* key) { return settings().getValue(key, 0).get<double>(); }
    // Not part of SetUp(), because one test needs a manager without a tracker.
    void track() {
        ratings().setTracker([this](const std::string& outcome, const Value& shownAt) {
            outcomes.push_back(outcome);
            labels.push_back(shownAt);
        });
    }
    // Returns a copy, so the alert's data stays usable after a press has closed it.
    static std::optional<platform::native::Alert> openAlert() {
        const auto* alert = Alerts::getInstance().oldestOpen();
        return alert ? std::optional(*alert) : std::nullopt;
    }

    bool opens = true;
    std::vector<std::string> opened;
    std::vector<std::string> outcomes;
    std::vector<Value> labels;
};

// The question's permission and the answers, with the stand-in alert and link opener.
TEST_F(RatingsManagerTest, TheAnswerRules) {
    const struct Case {
        const char* name;
        // hasRated is 1 after rating, -1 after declining and 0 while the question is open.
        // askAgain is a time that must already have passed, so an offset of 0 still forbids the
        // question.
        double hasRated, askAgain, numStarts;  // before; askAgain relative to now
        // Buttons count from 1: ok, no thanks, maybe later.
        std::optional<int> button;             // none: the question must not be shown
        bool opens;
        double hasRatedAfter;
        std::optional<double> askAgainAfter;   // relative to now; none: unchanged
        std::vector<std::string> outcomes;
    } cases[] = {
        {"ok opens the store", 0, -10, 0, 1, true, 1, std::nullopt, {"shown", "accepted"}},
        {"ok cannot open", 0, -10, 0, 1, false, 0, 86400, {"shown", "cantopen"}},
        {"no thanks", 0, -10, 0, 2, true, -1, 86400, {"shown", "denied"}},
        {"maybe later", 0, -10, 0, 3, true, 0, 86400, {"shown", "delayed"}},
        {"rated before", 1, -10, 0, std::nullopt, true, 1, std::nullopt, {}},
        {"declined before", -1, -10, 0, std::nullopt, true, -1, std::nullopt, {}},
        {"asked again later", 0, 10, 0, std::nullopt, true, 0, std::nullopt, {}},
        {"asked again this second", 0, 0, 0, std::nullopt, true, 0, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings().setValue(RatingsManager::hasRatedKey, c.hasRated);
        settings().setValue(RatingsManager::askAgainKey, static_cast<double>(clock0) + c.askAgain);
        settings().setValue(RatingsManager::numStartsKey, c.numStarts);
        // The fixture lives through all the cases, so the records of the previous one have to go
        // first.
        outcomes.clear();
        opened.clear();
        opens = c.opens;
        track();
        // No delay is given, so the default of one day applies to the answers.
        ratings().init("123", "pkg.test", false, std::nullopt);
        int called = 0;
        ratings().askForRating("shop", Value(), [&called] { ++called; });
        const auto alert = openAlert();
        ASSERT_EQ(alert.has_value(), c.button.has_value());
        if (alert) {
            EXPECT_EQ(alert->buttons, (std::vector<std::string>{"BUTTON_OK", "BUTTON_NO_THANKS", "BUTTON_MAYBE_LATER"}));
            Alerts::getInstance().press(alert->id, *c.button);
        }
        EXPECT_EQ(setting(RatingsManager::hasRatedKey), c.hasRatedAfter);
        EXPECT_EQ(setting(RatingsManager::askAgainKey),
                  static_cast<double>(clock0) + c.askAgainAfter.value_or(c.askAgain));
        EXPECT_EQ(outcomes, c.outcomes);
        for (const auto& label : labels) EXPECT_EQ(label, "shop");
        // An answer calls the callback exactly once, whichever button it was; a question that is
        // not shown never calls it.
        EXPECT_EQ(called, c.button ? 1 : 0);
        // An empty optional does not equal 1, so cases without a question expect no opened link. A
        // failed attempt counts, as the opener records it first.
        EXPECT_EQ(opened.size(), c.button == 1 ? 1u : 0u);
    }
}

TEST_F(RatingsManagerTest, EachInitCountsAStartAndTheDelayOfZeroAsksAgainNextSecond) {
    ratings().init("123", "pkg.test", false, 0);
    ratings().init("123", "pkg.test", false, 0);
    EXPECT_EQ(setting(RatingsManager::numStartsKey), 2);
    EXPECT_DOUBLE_EQ(ratings().delay(), 0);
    ratings().askForRating(true);
    ASSERT_TRUE(openAlert());
    // "Maybe later" with a delay of 0 stores the current second. The time must be strictly in the
    // past, so the question is allowed again 1000 ms later.
    Alerts::getInstance().press(openAlert()->id, 3);
    EXPECT_FALSE(ratings().isAllowed()) << "asked again from the next second on";
    platform::runtime::Runtime::getInstance().advance(1000);
    EXPECT_TRUE(ratings().isAllowed());
}

TEST_F(RatingsManagerTest, WithoutATrackerAnswersStillCountAndCallBack) {
    ratings().init("123", "pkg.test");
    int called = 0;
    // Texts can be replaced one by one; a key not given, such as the question text, keeps its
    // default.
    ratings().askForRating(Value(), {{"ratingQuestionTitle", "Rate us"}, {"buttonOkText", "Sure"}},
                           [&called] { ++called; });
    const auto alert = openAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Rate us");
    EXPECT_EQ(alert->buttons.front(), "Sure");
    EXPECT_EQ(alert->text, "RATING_QUESTION_TEXT");
    Alerts::getInstance().press(alert->id, 2);
    EXPECT_EQ(setting(RatingsManager::hasRatedKey), -1);
    EXPECT_EQ(called, 1);
    ratings().askForRating(Value(), Value(), [&called] { ++called; });
    EXPECT_FALSE(openAlert());
    EXPECT_EQ(called, 1) << "a declined question is never shown again, nor its callback called";
}

TEST_F(RatingsManagerTest, TheStoreLinkFollowsThePlatform) {
    auto& system = platform::runtime::Runtime::getInstance().system();
    const struct Case {
        const char* platformName;
        const char* model;
        const char* version;
        const char* link;
    } cases[] = {
        {"Desktop", "Desktop", "1.0", "market://details?id=pkg.test"},
        {"Android", "Nexus", "4.4", "market://details?id=pkg.test"},
        {"Windows Phone", "Lumia", "8.0", "http://wpstore.test/s?appId=wp-1"},
        {"Desktop", "iPhone", "7.1", "itms-apps://store.test/app/id123"},
        {"iPhone OS", "iPhone", "6.1",
         "itms-apps://oldstore.test/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platformName) + " " + c.model);
        system.platformName = c.platformName;
        system.model = c.model;
        system.platformVersion = c.version;
        // A new manager is set up for each platform, so nothing from the previous one can carry
        // over; the hosts and the platform data must then be given again.
        RatingsManager::resetForTests();
        configure();
        ratings().init("123", "pkg.test");
        EXPECT_EQ(ratings().ratingsLink(), c.link);
    }
}

}  // namespace
}  // namespace qvlib::rating
