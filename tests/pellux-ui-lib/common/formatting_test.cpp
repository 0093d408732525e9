// The toolkit's formatting and geometry functions, as tables of inputs and exact results. No
// string table is loaded, so every translated text is its key with the placeholders filled.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "pellux-ui-lib/common/helper.h"
#include "pellux-ui-lib/common/interpolater.h"
#include "pellux-ui-lib/common/util.h"
#include "qvlib/loca/localizationmanager.h"
#include "support/fixture.h"

namespace pellux::common {
namespace {

class FormattingTest : public support::GameTest {};

struct TextCase {
    const char* what;
    // A function rather than a finished string, so the call happens inside the checking loop,
    // where a failure is reported with its case name.
    std::function<std::string()> actual;
    const char* expected;
};

TEST_F(FormattingTest, TextsOfTheHelperAndTheUtilities) {
    // Being constexpr, these can be read by the lambdas below without a capture.
    constexpr double hour = 3600;
    constexpr double day = 86400;
    // secToTime given decimals switches to days from some point above 23 hours: 36 h / 24 = 1.5,
    // and 25 h rounds to 1.0, which selects the singular. secToHoursAndDays cuts hours, so 5 h
    // 3599 s stays 5, but rounds days, so 2.6 becomes 3. hmsToTime keeps two characters of each
    // part, which turns 100 into "10" and 5.5 into "5.". trimValue rounds 123.456 thousands to
    // "123.5k" and returns text that is no number unchanged. periodToText has no text for 0, gives
    // 30 s as 2 minutes, and 13 h already as 1 day.
    const TextCase cases[] = {
        {"secToTime 3725", [] { return helper::secToTime(3725); }, "01:02:05"},
        {"secToTime 125", [] { return helper::secToTime(125); }, "00:02:05"},
        {"hours never cut", [] { return helper::secToTime(100 * hour); }, "100:00:00"},
        {"negative seconds", [] { return helper::secToTime(-40); }, "00:00:00"},
        {"rounded seconds", [] { return helper::secToTime(59.5); }, "00:01:00"},
        {"25 h singular", [] { return helper::secToTime(25 * hour, 1, true); }, "1 Day"},
        {"36 h one decimal", [] { return helper::secToTime(36 * hour, 1, true); }, "1.5 Days"},
        {"48 h plural", [] { return helper::secToTime(48 * hour, 1, true); }, "2 Days"},
        {"short day form", [] { return helper::secToTime(36 * hour, 1, false); }, "1.5d"},
        {"below threshold", [] { return helper::secToTime(23 * hour, 1, true); }, "23:00:00"},
        {"hours cut", [] { return helper::secToHoursAndDays(5 * hour + 3599, 2, true); }, "5 Hours"},
        {"whole days", [] { return helper::secToHoursAndDays(2.6 * day, 2, true); }, "3 Days"},
        {"hmsToTime cuts", [] { return helper::hmsToTime(100, 5, 7); }, "10:05:07"},
        {"hmsToTime negative", [] { return helper::hmsToTime(-1, 5.5, 0); }, "00:5.:00"},
        {"ymdToDate", [] { return helper::ymdToDate(2024, 3, 9); }, "09.03.2024"},
        {"dateToString", [] { return helper::dateToString({{"year", 2024}, {"month", 3}, {"day", 9}}); }, "9.3.2024"},
        {"timeToString", [] { return helper::timeToString({{"hour", 7}, {"min", 5}, {"sec", 3}}, true); }, "07:05:03"},
        {"timeToString short", [] { return helper::timeToString({{"hour", 17}, {"min", -2}}, false); }, "17:00"},
        {"trim 10000", [] { return helper::trimValue(10000).get<std::string>(); }, "10k"},
        {"trim 123456", [] { return helper::trimValue(123456).get<std::string>(); }, "123.5k"},
        {"trim numeric text", [] { return helper::trimValue("20000").get<std::string>(); }, "20k"},
        {"trim no number", [] { return helper::trimValue("abc").get<std::string>(); }, "abc"},
        {"separate millions", [] { return helper::thousandsSeparate(1234567); }, "1.234.567"},
        {"separate negative", [] { return helper::thousandsSeparate(-1234); }, "-1.234"},
        {"separate small", [] { return helper::thousandsSeparate(999); }, "999"},
        {"separate leading digits only", [] { return helper::thousandsSeparate(1234.5); }, "1.234.5"},
        {"separate missing", [] { return helper::thousandsSeparate(Value()); }, "0"},
        {"period 30 s", [] { return util::periodToText(30).value_or("-"); }, "2 minutes"},
        {"period 0", [] { return util::periodToText(0).value_or("-"); }, "-"},
        {"period 3 h", [] { return util::periodToText(3 * hour).value_or("-"); }, "3 hours"},
        {"period 1 d 5 h", [] { return util::periodToText(day + 5 * hour).value_or("-"); }, "1 day and 5 hours"},
        {"period 13 h", [] { return util::periodToText(13 * hour).value_or("-"); }, "1 day"},
        {"period 3 d", [] { return util::periodToText(3 * day).value_or("-"); }, "3 days"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual(), c.expected) << c.what;
}

TEST_F(FormattingTest, TheThousandsSeparatorComesFromTheStringTables) {
    auto& loca = qvlib::loca::LocaManager::getInstance();
    // Ignores the requested name and returns a table from memory, so the test needs no file. With
    // this entry present the comma takes the place of the "." seen in the table of texts.
    loca.setTableLoader([](const std::string&) -> std::optional<Value> { return Value{{"THOUSANDS_SEPARATOR", ","}}; });
    ASSERT_TRUE(loca.addLocaFromFile("loca.en"));
    EXPECT_EQ(helper::thousandsSeparate(1234567), "1,234,567");
}

TEST_F(FormattingTest, NumbersOfTheHelperAndTheUtilities) {
    using util::Point;
    // The y axis points down, so getAngle counts clockwise on the screen: right 0, down 90, up
    // 270. getPoint reports its angle 90 further on, and right becomes 450 rather than 90, so a
    // caller must not expect values below 360. A segment of length zero gives 180.
    // getAngleDistance takes the short way round: from 350 to 10 is 20, not 340.
    const struct {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"angle down", util::getAngle({0, 0}, {0, 10}), 90},
        {"angle up", util::getAngle({0, 0}, {0, -10}), 270},
        {"angle right", util::getAngle({0, 0}, {5, 0}), 0},
        {"angle of one point", util::getAngle({3, 3}, {3, 3}), 0},
        {"angle distance across 0", util::getAngleDistance(350, 10), 20},
        {"angle distance", util::getAngleDistance(10, 100), 90},
        {"distance", util::distance(0, 0, 3, 4), 5},
        {"point angle down", interpolater::getPoint({0, 0}, {0, 10}, 0.5).angle, 180},
        {"point angle left", interpolater::getPoint({0, 0}, {-10, 0}, 0).angle, 270},
        {"point angle up", interpolater::getPoint({0, 0}, {0, -10}, 0).angle, 360},
        {"point angle right", interpolater::getPoint({0, 0}, {10, 0}, 0).angle, 450},
        {"point x", interpolater::getPoint({0, 0}, {10, 20}, 0.25).x, 2.5},
        {"point y", interpolater::getPoint({0, 0}, {10, 20}, 0.25).y, 5},
        {"zero segment angle", interpolater::getPoint({4, 4}, {4, 4}, 0.5).angle, 180},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-9) << c.what;
}

TEST_F(FormattingTest, PointsAlongASegmentAreTheWholeStepsPlusOne) {
    const struct {
        double length;
        double step;
        std::size_t count;
        double lastX;
    } cases[] = {{10, 5, 3, 10}, {10, 3, 4, 9}, {2, 5, 1, 0}, {0, 5, 1, 0}, {10, 0, 1, 0}};
    // The count is the number of whole steps that fit, plus the start point. Length 10 with step 3
    // fits three steps, hence 4 points, the last at 9; the end point itself is not added. A step
    // of 0 or one longer than the segment leaves just the start.
    for (const auto& c : cases) {
        const auto points = interpolater::getPoints({0, 0}, {c.length, 0}, c.step);
        // Has to stop the test on a wrong count, because back() and front() below need at least
        // one point.
        ASSERT_EQ(points.size(), c.count) << c.length << "/" << c.step;
        EXPECT_NEAR(points.back().x, c.lastX, 1e-9) << c.length << "/" << c.step;
        EXPECT_EQ(points.front().value, 0);
    }
    const auto points = interpolater::getPoints({0, 0}, {10, 0}, 3);
    // The value is the fraction of the way covered, 3 of 10, and not the distance.
    EXPECT_NEAR(points[1].value, 0.3, 1e-9);
}

TEST_F(FormattingTest, ListsAndPatternsOfTheUtilities) {
    // Empty pieces between or after separators are dropped, so a list of separators alone gives an
    // empty result.
    EXPECT_EQ(util::split("a,,b,", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(util::split(",,", ',').empty());

    // A trailing "*" accepts any rest, but the text must match from its first character. Without
    // it the whole text has to match. A "." stands for any character, while "+" is taken
    // literally: "a+*" accepts "a+c" and refuses "aac". A missing text matches "*" alone.
    const struct {
        std::optional<std::string> text;
        const char* pattern;
        bool matches;
    } patterns[] = {{"abc", "ab*", true},     {"xabc", "ab*", false}, {"abc", "a.c*", true},
                    {"a+c", "a+*", true},     {"aac", "a+*", false},  {std::nullopt, "*", true},
                    {"abc", "abc", true},     {"abcd", "abc", false}, {std::nullopt, "a*", false}};
    for (const auto& p : patterns)
        EXPECT_EQ(util::matchWithWildCard(p.text, p.pattern), p.matches) << p.text.value_or("<none>") << " " << p.pattern;

    const Value a = Value::array({{{"n", 1}}, {{"n", 2}}});
    const Value b = Value::array({{{"n", 3}}});
    EXPECT_EQ(util::mergeTables(a, b), Value::array({{{"n", 1}}, {{"n", 2}}, {{"n", 3}}}));
    // Swapping the arguments changes nothing here: the entries of the longer list come first both
    // times. A caller cannot rely on argument order for the order of the result.
    EXPECT_EQ(util::mergeTables(b, a), Value::array({{{"n", 1}}, {{"n", 2}}, {{"n", 3}}}));
    EXPECT_EQ(util::mergeTables(Value(), b), b);

    const Value list = Value::array({{{"k", 2}, {"id", "a"}}, {{"k", 1}, {"id", "b"}}, {{"k", 2}, {"id", "c"}}});
    const Value sorted = util::bubblesort(list, "k");
    EXPECT_EQ(sorted[0]["id"], "b");
    // Entries "a" and "c" share the key 2 and keep their original order. The check on list below
    // shows that a sorted copy is returned and the input stays as it was.
    EXPECT_EQ(sorted[1]["id"], "a");
    EXPECT_EQ(sorted[2]["id"], "c");
    EXPECT_EQ(list[0]["id"], "a");

    Value counts = {{"gold", 5}};
    // Changes counts in place. A key it lacks, like gems, starts from zero, and gold becomes 5 + 2
    // = 7.
    util::mapAdd(counts, {{"gold", 2}, {"gems", 1}});
    EXPECT_EQ(counts, (Value{{"gold", 7.0}, {"gems", 1.0}}));
    // The number is an upper limit: gold is lowered from 7 to 3, while gems at 1 is below it and
    // stays.
    util::mapMax(counts, 3);
    EXPECT_EQ(counts, (Value{{"gold", 3}, {"gems", 1.0}}));
}

TEST_F(FormattingTest, ACollectorCallsOnTheCallThatReachesZeroOnly) {
    int calls = 0;
    const auto collector = util::generateCollectorCallback(3, [&calls] { ++calls; });
    // Expected totals after each of five calls. The third brings the counter of 3 to zero and
    // fires; the later ones must not fire again.
    const int after[] = {0, 0, 1, 1, 1};
    for (int expected : after) {
        collector();
        EXPECT_EQ(calls, expected);
    }
    // An empty callback must be tolerated at the moment the counter reaches zero.
    util::generateCollectorCallback(1, nullptr)();
}

TEST_F(FormattingTest, SafeNamesFallBackWhenNothingIsRegistered) {
    // The second name is returned as it stands when the first is unknown, even though this test
    // registers neither.
    EXPECT_EQ(util::getSafeImage("assets/gfx/no_such_image.png", "fallback.png"), "fallback.png");
    EXPECT_EQ(util::getSafeAnimation("ui.animations.none", "ui.animations.default"), "ui.animations.default");
}

}  // namespace
}  // namespace pellux::common
