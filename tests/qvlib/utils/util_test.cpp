/*
 * Tests the static helpers of Util: text and number formatting, operations on dynamic values,
 * platform checks, timers, function lookup and listener bookkeeping. Many cases are tables of
 * inputs and expected results run through one loop, with the input printed on failure. The
 * platform and timer cases act through the shared Runtime, by setting its system fields or
 * advancing its clock. Some misuse checks depend on the build flag, as release builds behave
 * differently there.
 */
#include "qvlib/utils/util.h"

#include <gtest/gtest.h>

#include <regex>

#include "build_flags.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "qvlib/native/bridge.h"
#include "qvlib/utils/random.h"
#include "support/fixture.h"

namespace {

using qvlib::utils::Util;
using platform::runtime::Runtime;
using Lines = std::vector<std::string>;

class UtilTest : public support::GameTest {};

TEST_F(UtilTest, Split) {
    struct Case { std::string text, sep; Lines pieces; };
    // A text with n separators gives n + 1 pieces, and empty pieces are kept: "==" has two
    // separators and yields three empty strings. Empty text yields one empty piece, not an empty
    // list.
    const Case cases[] = {
        {"a=b", "=", {"a", "b"}},
        {"a\n", "\n", {"a", ""}},
        {"", "\n", {""}},
        {"abc", "=", {"abc"}},
        {"==", "=", {"", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::split(c.text, c.sep), c.pieces) << c.text;
}

TEST_F(UtilTest, Seperate) {
    const std::string eighty(80, 'x');
    const std::string hundred(100, 'y');
    struct Case { std::string text; std::size_t width; Lines lines; };
    // Lines break at blanks and the width is inclusive: 75 letters, a blank and "bbbb" make
    // exactly 80 and stay together. A word longer than the width gets its own line uncut. Blanks
    // at line ends vanish, those inside a line stay as they were, and text of blanks alone gives
    // no lines.
    const Case cases[] = {
        {"", 80, {}},
        {"   ", 80, {}},
        {"  one  two ", 80, {"one  two"}},
        {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {std::string(75, 'a') + " bbbb cc", 80, {std::string(75, 'a') + " bbbb", "cc"}},
        {"a " + hundred + " b", 80, {"a", hundred, "b"}},
        {eighty + " z", 80, {eighty, "z"}},
        // Tabs, line and page breaks are blanks like spaces.
        {"one\ttwo\nthree\r\nfour\vfive\fsix", 80, {"one\ttwo\nthree\r\nfour\vfive\fsix"}},
        {"\n\tone\ntwo\t\n", 3, {"one", "two"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::seperate(c.text, c.width), c.lines) << c.text;
}

TEST_F(UtilTest, GenerateUUID) {
    // The third group must begin with the version digit 4 and letters must be upper case.
    // regex_match covers the whole string, so extra characters would fail.
    const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}");
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(std::regex_match(Util::generateUUID(), shape));
}

TEST_F(UtilTest, TimezoneOffsetISO) {
    struct Case { double seconds; const char* text; };
    // Offsets are in seconds. The negative half hour matters: -12600 is three and a half hours,
    // and rounding the hours down would give -04 instead of -03.
    const Case cases[] = {{0, "+0000"}, {-3.5 * 3600, "-0330"}, {5.5 * 3600, "+0530"}, {3600, "+0100"}, {12 * 3600, "+1200"}};
    for (const auto& c : cases) EXPECT_EQ(Util::getTimezoneOffsetISO(c.seconds), c.text);
}

TEST_F(UtilTest, BargainPercentage) {
    EXPECT_EQ(Util::getBargainPercentage(2, 100, 2, 100), 0);
    // Arguments are amount and price of one offer, then of the other; the result is how much more
    // the first costs per unit, relative to the second. 115 against 100 gives 15.
    EXPECT_EQ(Util::getBargainPercentage(1, 115, 1, 100), 15);
    // Amounts given as text may use a decimal comma or point. 300 for 1.5 is 200 per unit, 200 for
    // 1.5 is about 133.3, so the first costs 50 percent more.
    EXPECT_EQ(Util::getBargainPercentage("1,5", 300, "1.5", 200), Util::getBargainPercentage(1.5, 300, 1.5, 200));
    EXPECT_EQ(Util::getBargainPercentage("1,5", 300, "1.5", 200), 50);
}

TEST_F(UtilTest, DeepcopyMergesIntoATarget) {
    Value target = {{"nested", {{"kept", 1}}}, {"other", 2}, {"plain", 5}};
    const Value source = {{"nested", {{"added", 3}}}, {"plain", {{"now", "map"}}}};
    // Maps on both sides are merged key by key, so "kept" survives next to "added". Where the
    // target holds a plain value, the source's map replaces it.
    Util::deepcopy(source, &target);
    EXPECT_EQ(target, Value({{"nested", {{"kept", 1}, {"added", 3}}}, {"other", 2}, {"plain", {{"now", "map"}}}}));
    // Without a target the result is a new value. The filter sees value and key, and returning
    // true keeps the entry.
    const Value filtered = Util::deepcopy(Value{{"a", 1}, {"b", 2}}, nullptr,
                                          [](const Value&, const std::string& key) { return key == "a"; });
    EXPECT_EQ(filtered, Value({{"a", 1}}));
}

TEST_F(UtilTest, MergeOfACommonPlainKey) {
    const Value a = {{"k", 1}}, b = {{"k", 2}};
    // A plain key on both sides is treated as a programming error outside release builds; in
    // release the second value wins.
    if (build_flags::release) EXPECT_EQ(Util::merge(a, b)["k"], 2);
    else EXPECT_THROW(Util::merge(a, b), std::logic_error);
    Value destination = {{"k", 1}};
    // The first flag tolerates common keys and keeps the destination's value, while new keys are
    // still added. Setting the second flag as well lets the source overwrite.
    Util::mergeInto(destination, {{"k", 2}, {"n", 3}}, true);
    EXPECT_EQ(destination, Value({{"k", 1}, {"n", 3}}));
    Util::mergeInto(destination, {{"k", 2}}, true, true);
    EXPECT_EQ(destination["k"], 2);
}

TEST_F(UtilTest, FlattenAndAppend) {
    // Nested keys are joined with dots behind the prefix, and the maps in between disappear: "d"
    // inside "c" inside "a" becomes "p.a.c.d".
    EXPECT_EQ(Util::flatten({{"a", {{"b", 1}, {"c", {{"d", 2}}}}}, {"e", 3}}, "p"),
              Value({{"p.a.b", 1}, {"p.a.c.d", 2}, {"p.e", 3}}));
    Value list = {1};
    Util::appendArray(list, {2, 3});
    EXPECT_EQ(list, Value({1, 2, 3}));
    if (!build_flags::release) {
        Value notAList = 1;
        EXPECT_THROW(Util::appendArray(notAList, {1}), std::logic_error);
    }
}

TEST_F(UtilTest, SubsetsAndSearch) {
    // A null value counts as an empty set, so it is a subset of any list here. Order does not
    // matter in the next check.
    EXPECT_TRUE(Util::isArraySubset(Value(), {1}));
    EXPECT_TRUE(Util::isArraySubset({2, 1}, {1, 2, 3}));
    EXPECT_FALSE(Util::isArraySubset({4}, {1, 2, 3}));
    EXPECT_TRUE(Util::isSubset(Value(), Value()));
    EXPECT_FALSE(Util::isSubset({{"a", 1}}, Value()));
    EXPECT_TRUE(Util::shallowEqual({{"a", 1}}, {{"a", 1}}));
    // The minimum 2 occurs at positions 1 and 3; the first one wins, and keys count from zero.
    const auto best = Util::findMin({5, 2, 9, 2}, [](const Value& v) { return v.get<double>(); });
    ASSERT_TRUE(best);
    EXPECT_EQ(best->key, 1);
    EXPECT_EQ(Util::findFirst({"a", "b", "b"}, "b"), 1u);
    EXPECT_EQ(Util::arrayDiff({1, 2, 3}, {2}), Value({1, 3}));
    EXPECT_EQ(Util::getUniqueFromSortedArray({1, 1, 2, 2, 2, 3}), Value({1, 2, 3}));
    EXPECT_EQ(Util::makeEnum({"A", "B"}), Value({{"A", 0}, {"B", 1}}));
}

TEST_F(UtilTest, Ripairs) {
    // Walks backwards from the end and stops at the first false. "c" and "b" are reported with
    // their zero-based positions, and "a" is not reached.
    const auto steps = Util::ripairs({"a", false, "b", "c"});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], (std::pair<std::size_t, Value>{3, "c"}));
    EXPECT_EQ(steps[1], (std::pair<std::size_t, Value>{2, "b"}));
}

TEST_F(UtilTest, TextHelpers) {
    EXPECT_EQ(Util::strFirstToUpper("abc"), "Abc");
    EXPECT_EQ(Util::strReplaceLast("a.b.c", ".", "-"), "a.b-c");
    // "x3" is dropped as a whole. The semicolon and the point separate numbers just as commas do,
    // so "4.5" becomes 4 and 5 rather than a fraction.
    EXPECT_EQ(Util::splitCommaSeparatedNumberString("1, 22,x3;4.5"), (std::vector<double>{1, 22, 4, 5}));
    EXPECT_EQ(Util::hex2rgb("#ff8000"), (std::array<int, 3>{255, 128, 0}));
    EXPECT_FALSE(Util::hex2rgb("#zz"));
    // 3,723,400 ms are 1 hour, 2 minutes and 3.4 seconds; the fraction is cut off. Hours do not
    // wrap at a day, as the 100 in the next check shows.
    EXPECT_EQ(Util::formatTime(3'723'400), "01:02:03");
    EXPECT_EQ(Util::formatTime(360'000'000), "100:00:00");
    EXPECT_EQ(Util::join(Value::array(), ","), "");
    EXPECT_EQ(Util::getStringFromByteArray(Util::getByteArrayFromString("hé")), "hé");
    EXPECT_TRUE(Util::isNaN(std::nan("")));
    // The text "inf" is reported as not a number too, so the check covers more than the
    // floating-point NaN.
    EXPECT_TRUE(Util::isNaN("inf"));
    EXPECT_FALSE(Util::isNaN(1));
}

TEST_F(UtilTest, ShufflesKeepTheElements) {
    // A fixed seed makes the shuffle and the random values repeat from run to run.
    qvlib::utils::seedRandom(7);
    const Value list = {1, 2, 3, 4, 5, 6};
    Value shuffled = Util::shuffleArray(list);
    // Sorting undoes the shuffle, so the comparison finds lost or doubled elements without
    // depending on the order drawn.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    for (int i = 0; i < 20; ++i) {
        const double r = Util::randomBetweenRationals(1, 2);
        EXPECT_GE(r, 1);
        EXPECT_LE(r, 2);
        // Results lie on a grid of tenths: ten times the value must be a whole number.
        EXPECT_DOUBLE_EQ(r * 10, std::round(r * 10));
    }
}

TEST_F(UtilTest, PlatformTests) {
    struct Case { const char* platform; const char* model; bool simulator, android, iphone, windows; };
    // On "Desktop", which counts as the simulator, the model decides which phone is imitated:
    // "iPhone" gives iPhone and the other model tried gives Android. On the devices listed, the
    // platform name decides.
    const Case cases[] = {
        {"Android", "Nexus", false, true, false, false},
        {"iPhone OS", "iPhone", false, false, true, false},
        {"Windows Phone", "Lumia", false, false, false, true},
        {"Desktop", "iPhone", true, false, true, false},
        {"Desktop", "Desktop", true, true, false, false},
    };
    for (const auto& c : cases) {
        Runtime::getInstance().system().platformName = c.platform;
        Runtime::getInstance().system().model = c.model;
        EXPECT_EQ(Util::isSimulator(), c.simulator) << c.platform << c.model;
        EXPECT_EQ(Util::isAndroid(), c.android) << c.platform << c.model;
        EXPECT_EQ(Util::isIPhone(), c.iphone) << c.platform << c.model;
        EXPECT_EQ(Util::isWindows(), c.windows) << c.platform << c.model;
    }
    Runtime::getInstance().system().platformName = "iPhone OS";
    // The version may carry a leading word, and its major number must be compared as a number: as
    // text, "10" would sort before "7".
    Runtime::getInstance().system().platformVersion = "iOS 10.2";
    EXPECT_TRUE(Util::isIOS7OrHigher());
    Runtime::getInstance().system().platformVersion = "6.1";
    EXPECT_FALSE(Util::isIOS7OrHigher());
}

TEST_F(UtilTest, TimerRegistry) {
    auto registry = Util::makeTimerRegistry();
    int fired = 0;
    Util::addPerformWithDelay(registry, 10, [&] { ++fired; });
    Util::addPerformWithDelay(registry, 50, [&] { ++fired; });
    Runtime::getInstance().advance(20);
    EXPECT_EQ(fired, 1);
    // The 10 ms timer has fired and left the registry by itself, so the entry that remains is the
    // 50 ms one. Cancelling it keeps the counter at 1.
    EXPECT_EQ(registry->size(), 1u);
    Util::removePerformWithDelays(registry);
    Runtime::getInstance().advance(100);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(registry->empty());
}

TEST_F(UtilTest, CheckFuncFindsTheFirstOperationDepthFirst) {
    using Record = Util::Record;
    const Record::Operation operation = [](const Value&) { return Value(1); };
    auto nested = std::make_shared<Record>();
    nested->set("plain", Value(3));
    nested->set("inner", operation);
    Record record;
    // A plain map value is not a Record, so the search finds no operation in it and moves on.
    record.set("a", Value{{"looks", "like a map"}});
    record.set("b", nested);
    record.set("c", operation);
    // The nested record under "b" is searched before "c" is looked at. The answer is the bare key
    // "inner", without the path to it.
    EXPECT_EQ(Util::checkFunc(record), "inner");
    // The outer record shares the nested one, so this change is seen without setting "b" again.
    nested->set("inner", Value("no longer"));
    EXPECT_EQ(Util::checkFunc(record), "c");
    EXPECT_FALSE(Util::checkFunc(Record{}));
}

TEST_F(UtilTest, FindfunctionFollowsADottedPathFromTheGlobals) {
    auto package = std::make_shared<Util::Record>();
    package->set("run", [](const Value& arguments) { return Value(arguments.size()); });
    package->set("count", Value(7));
    package->set("config", Value{{"mode", "fast"}});
    Util::globals().set("tools", package);

    const auto found = Util::findfunction("tools.run");
    ASSERT_TRUE(found.function);
    // Arguments travel as one array value; the function returns its size, 2.
    EXPECT_EQ(found.function(Value::array({1, 2})), 2);
    struct Case { std::string path, message; };
    // The walk stops at the first part it cannot enter and names the key it was looking for and
    // the type it met. In "tools.missing.run" the missing part is nil, so the complaint is about
    // "run". Records and map values both count as tables.
    const Case cases[] = {
        {"tools.count", "expected function, not number"},
        {"tools.count.more", "looking for 'more' expected table, not number"},
        {"tools.config.mode", "expected function, not string"},
        {"tools.missing", "expected function, not nil"},
        {"tools.missing.run", "looking for 'run' expected table, not nil"},
        {"tools.run.again", "looking for 'again' expected table, not function"},
        {"tools", "expected function, not table"},
    };
    for (const auto& c : cases) {
        const auto result = Util::findfunction(c.path);
        EXPECT_FALSE(result.function) << c.path;
        EXPECT_EQ(result.message, c.message) << c.path;
    }
    // The functions that native extensions call are in the global namespace too.
    int calls = 0;
    qvlib::native::GlobalCallbacks::getInstance().define("onTestDelegate", [&](const Value&) { ++calls; });
    Util::findfunction("onTestDelegate").function(Value::array());
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilTest, ListenersRecordedOnADisplayObjectAreRemovedTogether) {
    const auto object = platform::display::newRect(nullptr, 0, 0, 10, 10);
    int touches = 0, taps = 0;
    // The parameter type of the callback chooses the event, so it has to be written out:
    // TouchEvent registers for "touch", TapEvent for "tap".
    Util::addEventListenerTo(*object, [&](const platform::display::TouchEvent&) {
        ++touches;
        return false;
    });
    Util::addEventListenerTo(*object, [&](const platform::display::TapEvent&) {
        ++taps;
        return false;
    });
    ASSERT_EQ(object->eventListeners.size(), 2u);
    EXPECT_EQ(object->eventListeners[0].name, "touch");
    EXPECT_EQ(object->eventListeners[1].name, "tap");
    object->dispatchTouch({});
    object->dispatchTap({});
    // A listener added without the registry stays.
    object->addTapListener([&](const platform::display::TapEvent&) {
        ++taps;
        return false;
    });

    Util::removeEventListenersFrom(*object);
    object->dispatchTouch({});
    object->dispatchTap({});
    EXPECT_EQ(touches, 1);
    // The first tap reached the recorded listener, the second the one added directly, one count
    // each.
    EXPECT_EQ(taps, 2);
    // Removal leaves the two records in the list, so its size does not tell how many listeners are
    // still active.
    EXPECT_EQ(object->eventListeners.size(), 2u);
}

TEST_F(UtilTest, ChangeViewRect) {
    std::vector<std::pair<int, bool>> calls;
    auto record = [&](int i, bool visible) { calls.emplace_back(i, visible); };
    // Ranges are given last index first, then the first index: 3 and 1 mean 1 to 3. With no old
    // range, nothing is hidden and the whole new range is shown.
    EXPECT_EQ(Util::changeViewRect(std::nullopt, std::nullopt, 3, 1, record), (std::pair<int, int>{3, 1}));
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, true}}));
    calls.clear();
    EXPECT_EQ(Util::changeViewRect(3, 1, 5, 3, record), (std::pair<int, int>{5, 3}));
    // Indexes that dropped out are hidden first, then the whole new range is shown. Index 3 lies
    // in both ranges and is announced again, so the callback must cope with repeats; an unchanged
    // range makes no calls.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {3, true}, {4, true}, {5, true}}));
    calls.clear();
    EXPECT_EQ(Util::changeViewRect(5, 3, 5, 3, record), (std::pair<int, int>{5, 3}));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
