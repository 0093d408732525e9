#include "util/util.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace {

using platform::display::DisplayObject;
using platform::display::Group;
using platform::display::ReferencePoint;
using platform::display::Stage;
using platform::runtime::Runtime;

class GameUtilTest : public support::GameTest {
protected:
    static void advance(double ms) { Runtime::getInstance().advance(ms); }
    static std::shared_ptr<Group> newGroup() {
        auto group = Group::create();
        Stage::getInstance().root().insert(group);
        return group;
    }
};

TEST_F(GameUtilTest, InheritRunsTheChainInTheOrderItWasBuilt) {
    std::vector<std::string> calls;
    auto group = newGroup();
    for (const char* link : {"A", "B", "C"}) {
        util::inherit(*group, &DisplayObject::_quorvel_remove, [&calls, link] { calls.push_back(link); });
    }
    util::safeRemoveObject(group);
    util::safeRemoveObject(group);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(group->_quorvel_object_removed());

    util::Hook hook;
    util::inherit(hook, {});
    util::inherit(hook, [&] { calls.push_back("D"); });
    hook();
    EXPECT_EQ(calls.back(), "D");
}

struct Lockable {
    int locks = 0;
    util::Hook onLock;
    void lock() { ++locks; }
};
struct WithoutLock {};

TEST_F(GameUtilTest, SafeCallIgnoresWhatIsAbsent) {
    util::safeCall(util::Hook());
    util::safeCall(std::function<void(int)>(), 1);
    int sum = 0;
    util::safeCall([&](int a, int b) { sum = a + b; }, 2, 3);
    EXPECT_EQ(sum, 5);

    auto object = std::make_shared<Lockable>();
    util::safeCall(object, &Lockable::lock);
    util::safeCall(std::shared_ptr<Lockable>(), &Lockable::lock);
    util::safeCall(object, &Lockable::onLock);  // a function field that is not set
    object->onLock = [&] { ++sum; };
    util::safeCall(object.get(), &Lockable::onLock);
    util::lockIfExists(object);
    util::lockIfExists(std::make_shared<WithoutLock>());
    EXPECT_EQ(object->locks, 2);
    EXPECT_EQ(sum, 6);
}

TEST_F(GameUtilTest, OnNextTickCallsOneMillisecondLaterWhileItsOwnerLives) {
    platform::runtime::Lifetime owner;
    int calls = 0;
    util::onNextTick(owner, [&] { ++calls; });
    util::onNextTick(owner, {});
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(calls, 1);
    advance(100);
    EXPECT_EQ(calls, 1);

    util::onNextTick(owner, [&] { ++calls; });
    owner.end();
    advance(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameUtilTest, KeptObjectLivesUntilTheNextTick) {
    auto object = std::make_shared<int>(7);
    const std::weak_ptr<int> weak = object;
    util::keepUntilNextTick(std::move(object));
    EXPECT_FALSE(weak.expired());
    advance(1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(GameUtilTest, CollectorCallsOnTheNthAndEveryLaterCall) {
    for (const auto& [n, expected] : std::vector<std::pair<int, std::vector<int>>>{
             {3, {0, 0, 1, 2}}, {1, {1, 2, 3, 4}}, {0, {1, 2, 3, 4}}}) {
        int calls = 0;
        const auto collector = util::generateCollectorCallback(n, [&] { ++calls; });
        std::vector<int> seen;
        for (int i = 0; i < 4; ++i) {
            collector();
            seen.push_back(calls);
        }
        EXPECT_EQ(seen, expected) << "n = " << n;
    }
}

TEST_F(GameUtilTest, RandomStringDrawsOnlyFromItsClass) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
    EXPECT_EQ(util::randomString(0, alphabet), "");
    EXPECT_EQ(util::randomString(12, ""), "");
    const auto password = util::randomString(64, alphabet);
    ASSERT_TRUE(password);
    EXPECT_EQ(password->size(), 64u);
    EXPECT_EQ(password->find('Q'), std::string::npos);
    EXPECT_TRUE(std::all_of(password->begin(), password->end(),
                            [&](char c) { return alphabet.find(c) != std::string::npos; }));
    EXPECT_NE(util::randomString(64, alphabet), password);
    EXPECT_EQ(util::randomString(3, "zz")->find_first_not_of('z'), std::string::npos);
    EXPECT_EQ(util::randomString(256)->size(), 256u);
}

TEST_F(GameUtilTest, TextsSplitWrapAndValidate) {
    EXPECT_EQ(util::split("a;;b;", ';'), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(util::split("", ';'), (std::vector<std::string>{""}));
    EXPECT_EQ(util::seperate("  one two three", 7), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(util::seperate("tiny enormousword x", 5), (std::vector<std::string>{"tiny", "enormousword", "x"}));
    EXPECT_TRUE(util::seperate("", 7).empty());
    for (const auto& [name, valid] : std::vector<std::pair<std::optional<std::string>, bool>>{
             {std::nullopt, false}, {"", false}, {"   ", false}, {" a ", true}, {"\t", true}}) {
        EXPECT_EQ(util::isValidName(name), valid) << name.value_or("(absent)");
    }
}

TEST_F(GameUtilTest, AnimationPathsMoveToTheSkinFolderInKestruneOnly) {
    const std::string path = "assets/animations/gemreward.json";
    EXPECT_EQ(util::getAnimationSrc(path, true), "assets_kestrune/animations/gemreward.json");
    EXPECT_EQ(util::getAnimationSrc("x/assets/animations/a/assets/animations/b", true),
              "x/assets_kestrune/animations/a/assets_kestrune/animations/b");
    EXPECT_EQ(util::getAnimationSrc(path, false), path);
    EXPECT_EQ(util::getAnimationSrc("assets/images/a.png", true), "assets/images/a.png");
    EXPECT_EQ(util::getAnimationSrc(std::nullopt, true), std::nullopt);
}

TEST_F(GameUtilTest, NumbersAndGeometry) {
    EXPECT_EQ(util::sign(0), 1);
    EXPECT_EQ(util::sign(-0.5), -1);
    EXPECT_EQ(util::cap(5, 10, 0), 0);
    EXPECT_EQ(util::cap(-3, 0, 10), 0);
    EXPECT_EQ(util::lerp(1, 2, 8), 2);
    EXPECT_EQ(util::match(5, {}), std::nullopt);
    EXPECT_EQ(util::match(5, {4, 6}), 4);
    EXPECT_EQ(util::match(5.9, {4, 6, 5.9}), 5.9);
    EXPECT_DOUBLE_EQ(util::getDistance({0, 0}, {3, 4}), 5);
    for (const auto& [to, degrees] : std::vector<std::pair<util::Point, double>>{
             {{10, 0}, 0}, {{0, 10}, 90}, {{-10, 0}, 180}, {{0, -10}, 270}, {{10, -10}, 315}}) {
        EXPECT_NEAR(util::getAngle({0, 0}, to), degrees, 1e-9) << to.x << "," << to.y;
    }
}

TEST_F(GameUtilTest, MapsMergeWithTheDestinationWinning) {
    Value destination{{"kept", 1}, {"off", false}, {"nested", {{"a", 1}}}, {"plain", 2}};
    const Value source{{"kept", 9}, {"off", true}, {"nested", {{"a", 9}, {"b", 2}}}, {"plain", {{"x", 1}}}, {"new", 3}};
    util::mergeToExistingTable(source, destination);
    EXPECT_EQ(destination,
              (Value{{"kept", 1}, {"off", true}, {"nested", {{"a", 1}, {"b", 2}}}, {"plain", 2}, {"new", 3}}));
    util::copyToExistingTable(Value{{"kept", 5}}, destination);
    EXPECT_EQ(destination["kept"], 5);

    Value list = Value::array({1, 2});
    EXPECT_EQ(util::concat(list, Value::array({3, 2})), Value::array({1, 2, 3, 2}));
    EXPECT_EQ(util::findIdx(list, 2), 1u);
    EXPECT_EQ(util::findIdx(list, 7), std::nullopt);
    EXPECT_TRUE(util::contains(Value{{"a", "x"}}, "x"));
    EXPECT_FALSE(util::contains(Value{{"a", "x"}}, "a"));
}

class CountLabelTest : public GameUtilTest {
protected:
    void SetUp() override {
        GameUtilTest::SetUp();
        label = platform::display::newText(&Stage::getInstance().root(), {});
    }
    std::shared_ptr<platform::display::Text> label;
    platform::runtime::Lifetime lifetime;  // the owner's

    // The label's text after each of the 17 steps.
    std::vector<double> steps() {
        std::vector<double> shown;
        for (int i = 0; i < util::countSteps; ++i) {
            advance(util::countStepMs);
            shown.push_back(std::stod(label->text()));
        }
        return shown;
    }
};

TEST_F(CountLabelTest, CountsDownWithinTheBoundsAndEndsAtTheTarget) {
    util::countLabel(lifetime, label, 50, 100);
    const auto shown = steps();
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    EXPECT_LE(shown.front(), 100);
    EXPECT_GE(*std::min_element(shown.begin(), shown.end()), 50);
    EXPECT_EQ(shown.back(), 50);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
}

TEST_F(CountLabelTest, CountsUpInEvenStepsFromNumericTexts) {
    util::countLabel(lifetime, label, "1000", "0");
    const auto shown = steps();
    EXPECT_EQ(shown.front(), 58);
    EXPECT_EQ(shown[1] - shown[0], 58);
    EXPECT_EQ(shown.back(), 1000);
}

TEST_F(CountLabelTest, EqualValuesDoNothing) {
    label->setText("keep");
    util::countLabel(lifetime, label, 5, 5);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
    EXPECT_EQ(label->text(), "keep");
}

TEST_F(CountLabelTest, AnchoredLabelKeepsItsEdgeWhileTheTextGrows) {
    label->setText("9");
    label->setReferencePoint(ReferencePoint::CenterRight);
    label->x = 200;
    util::countLabel(lifetime, label, 100000, 9, ReferencePoint::CenterRight);
    steps();
    EXPECT_EQ(label->text(), "100000");
    EXPECT_EQ(label->x, 200);
    EXPECT_NEAR(label->contentBounds().xMax, 200, 1e-6);
}

TEST_F(CountLabelTest, RemovedLabelIsLeftAlone) {
    label->setText("1");
    util::countLabel(lifetime, label, 100, 1);
    advance(util::countStepMs);
    const std::string before = label->text();
    label->removeSelf();
    advance(util::countStepMs * util::countSteps);
    EXPECT_EQ(label->text(), before);
}

TEST_F(CountLabelTest, TheOwnersEndStopsTheCount) {
    label->setText("1");
    util::countLabel(lifetime, label, 100, 1);
    advance(util::countStepMs);
    const std::string before = label->text();
    lifetime.end();
    advance(util::countStepMs * util::countSteps);
    EXPECT_EQ(label->text(), before);
    EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
}

class TextEffectTest : public GameUtilTest {
protected:
    void SetUp() override {
        GameUtilTest::SetUp();
        parent = newGroup();
        anchor = Group::create(parent.get());
        anchor->x = 100;
        anchor->y = 200;
    }
    std::shared_ptr<Group> parent;
    std::shared_ptr<Group> anchor;
    int callbacks = 0;
    util::Hook callback = [this] { ++callbacks; };

    // The effect's label: the child added last to the parent, or nothing.
    std::shared_ptr<DisplayObject> effectLabel() const {
        return parent->numChildren() > 1 ? parent->children().back() : nullptr;
    }
};

TEST_F(TextEffectTest, FlyingTextRisesFadesAndLeaves) {
    util::flyingText(parent, anchor, "+10", "default", callback);
    const auto label = effectLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->alpha, 0);
    EXPECT_EQ(util::runningTextEffects(), 1u);
    advance(600);
    EXPECT_EQ(callbacks, 0);
    EXPECT_NEAR(label->alpha, 0.5, 0.1);
    advance(200);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(label->_quorvel_object_removed());
    advance(600);
    EXPECT_TRUE(label->_quorvel_object_removed());
    EXPECT_NEAR(label->y, 200 - 70, 1e-6);
    EXPECT_EQ(util::runningTextEffects(), 0u);
}

TEST_F(TextEffectTest, BamTextPopsAboveTheAnchorAndIsRemoved) {
    util::bamText(parent, anchor, "BAM", "default", callback);
    const auto label = effectLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->y, 200 - 60);
    EXPECT_EQ(label->xScale, 0.5);
    advance(100);
    EXPECT_EQ(callbacks, 0);
    advance(150);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(label->_quorvel_object_removed());
    advance(650);
    EXPECT_TRUE(label->_quorvel_object_removed());
    EXPECT_EQ(util::runningTextEffects(), 0u);
}

TEST_F(TextEffectTest, PreloadedTextPopsAndStaysHidden) {
    auto object = platform::display::newText(parent.get(), {.text = "+5"});
    object->isVisible = false;
    util::bamTextPreloadedText(parent, anchor, object, callback);
    EXPECT_TRUE(object->isVisible);
    advance(600);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(object->isVisible);
    advance(300);
    EXPECT_FALSE(object->isVisible);
    EXPECT_FALSE(object->_quorvel_object_removed());
    EXPECT_EQ(object->alpha, 0);
}

TEST_F(TextEffectTest, NothingHappensOnARemovedParentOrAnchor) {
    anchor->removeSelf();
    util::bamText(parent, anchor, "BAM", "default", callback);
    util::flyingText(parent, anchor, "+1", "default", callback);
    parent->removeSelf();
    util::bamText(parent, newGroup(), "BAM", "default", callback);
    advance(2000);
    EXPECT_EQ(parent->numChildren(), 0u);
    EXPECT_EQ(util::runningTextEffects(), 0u);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TextEffectTest, AnEffectStopsWhenItsLabelIsRemoved) {
    util::flyingText(parent, anchor, "+10", "default", callback);
    effectLabel()->removeSelf();
    EXPECT_EQ(util::runningTextEffects(), 0u);
    advance(2000);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
