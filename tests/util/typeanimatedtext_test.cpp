#include "util/typeanimatedtext.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/label.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "util/fading.h"

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using platform::runtime::Runtime;
namespace typed = util::typeanimatedtext;

class TypedTextTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        pellux::layouts::LayoutManager::getInstance().setLayout(
            {{"t", {{"wide", {{"x", 100}, {"y", 50}, {"width", 300}, {"height", 20}}},
                    {"narrow", {{"x", 100}, {"y", 50}, {"width", 60}, {"height", 20}}}}},
             {"default", {{"centerPoint", {{"x", 160}, {"y", 240}}}}}});
    }

    static WidgetPtr label(const char* layout) {
        auto options = std::make_shared<WidgetOptions>();
        options->data = {{"layout", layout}, {"txt", ""}};
        return pellux::widgets::createLabel(options);
    }

    static std::string shown(const WidgetPtr& label) {
        const auto text = std::dynamic_pointer_cast<platform::display::Text>(label->renderer.get("txt"));
        return text ? text->text() : "<no text>";
    }

    platform::runtime::Lifetime lifetime;  // the owner's
};

TEST_F(TypedTextTest, ShortWordsThatFitGiveOneLine) {
    EXPECT_EQ(typed::getLines(label("t.wide"), "one two three"), 1);
    EXPECT_EQ(typed::wrap(label("t.wide"), "one two three").text, "one two three ");
}

TEST_F(TypedTextTest, NarrowLabelBreaksAfterBlanksAndHyphens) {
    const auto wrapped = typed::wrap(label("t.narrow"), "well-known words");
    EXPECT_GT(wrapped.lines, 1);
    EXPECT_EQ(wrapped.text.find("well-\n"), 0u) << wrapped.text;
}

TEST_F(TypedTextTest, TypesOneCharacterPerFiringAndFinishesOneFiringLater) {
    const auto target = label("t.wide");
    int done = 0;
    typed::animateText(lifetime, target, "ab", [&] { ++done; });  // wrapped: "ab "
    Runtime::getInstance().advance(65);
    EXPECT_EQ(shown(target), "");
    Runtime::getInstance().advance(1);
    EXPECT_EQ(shown(target), "a");
    Runtime::getInstance().advance(132);
    EXPECT_EQ(shown(target), "ab ");
    EXPECT_EQ(done, 0);
    Runtime::getInstance().advance(66);
    EXPECT_EQ(done, 1);
    Runtime::getInstance().advance(660);
    EXPECT_EQ(done, 1);
}

TEST_F(TypedTextTest, AccentedLettersAreNeverShownInParts) {
    const auto target = label("t.wide");
    typed::animateText(lifetime, target, "\xC3\xA9t\xC3\xA9");  // "été"
    Runtime::getInstance().advance(66);
    EXPECT_EQ(shown(target), "\xC3\xA9t");
    Runtime::getInstance().advance(66);
    EXPECT_EQ(shown(target), "\xC3\xA9t\xC3\xA9 ");
}

TEST_F(TypedTextTest, SkipShowsEverythingAndNeverCallsOnDone) {
    const auto target = label("t.wide");
    int done = 0;
    const auto skip = typed::animateText(lifetime, target, "hello there", [&] { ++done; });
    skip();
    EXPECT_EQ(shown(target), "hello there ");
    Runtime::getInstance().advance(2000);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(shown(target), "hello there ");
}

TEST_F(TypedTextTest, TypingStopsQuietlyWhenItsLabelOrItsOwnerGoes) {
    const struct {
        const char* name;
        void (*stop)(const WidgetPtr& label, platform::runtime::Lifetime& owner);
    } cases[] = {
        {"label removed", [](const WidgetPtr& label, platform::runtime::Lifetime&) { label->removeSelf(); }},
        {"owner ended", [](const WidgetPtr&, platform::runtime::Lifetime& owner) { owner.end(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::runtime::Lifetime owner;
        const auto target = label("t.wide");
        int done = 0;
        const auto skip = typed::animateText(owner, target, "abc", [&] { ++done; });
        Runtime::getInstance().advance(66);
        c.stop(target, owner);
        Runtime::getInstance().advance(2000);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Runtime::getInstance().timerCount(), 0u);
        if (!owner.ended()) continue;
        skip();  // a skip kept beyond its owner does nothing
        EXPECT_EQ(shown(target), "a");
    }
}

TEST(FadingPresets, EveryOperationReturnsItsSharedRecord) {
    using namespace util::fading;
    for (auto preset : {&getDefaultEffect, &getOverlayEffect, &getPushSceneEffect, &getPopSceneEffect, &zoomInOut}) {
        EXPECT_EQ(&preset(), &preset());
        EXPECT_EQ(preset()["time"], 250);
    }
    EXPECT_EQ(getDefaultEffect()["effect"], "fade");
    EXPECT_EQ(getOverlayEffect()["effect"], "crossFade");
    EXPECT_EQ(zoomInOut()["effect"], "zoomInOut");
}

}  // namespace
