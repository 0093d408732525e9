/*
 * Drives the number pad, the table and the tab line through their public calls and compares what
 * they display and report. The pad tests feed in keys or values and read back text, slots,
 * callback counts and error sounds. The slide test moves the runtime clock by hand, so the
 * transitions finish without real waiting. The fixture supplies one root group per test plus
 * counters that the pad's callbacks write to, and these counters keep adding up until a test
 * clears them.
 */
#include "pellux-ui-lib/components/comp_numpad.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/layouts/default_layouts.h"

#include "pellux-ui-lib/components/comp_table.h"
#include "pellux-ui-lib/components/comp_tabline.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

class KeypadTableTabsTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        support::startAudioEngine();
        // The renderers and the layouts have to be in place before a test creates a component,
        // because the tests name neither and rely on what is registered here.
        renderer::registerToolkitRenderers();
        // The tab components' group is the app's to supply.
        layouts::LayoutManager::getInstance().setLayout({{"tabManager", layouts::tabManagerLayouts()}});
        root = platform::display::Group::create();
    }
    // The callbacks capture the fixture itself, so every pad made in one test adds to the same
    // counters and the same key list. A test that makes several pads must clear them in between or
    // allow for the sum.
    std::shared_ptr<Numpad> make(Value data) {
        NumpadOptions options;
        options.data = std::move(data);
        options.changeCallback = [this] { ++changes; };
        options.maxValueCallback = [this] { ++overMaximum; };
        options.buttonCallback = [this](const Value& key) { keysSeen.push_back(key); };
        return createNumpad(root, std::move(options));
    }
    static int errorSounds() {
        int count = 0;
        for (const auto& effect : support::playedEffects()) count += effect == "ui_error";
        return count;
    }

    platform::display::GroupPtr root;
    int changes = 0;
    int overMaximum = 0;
    std::vector<Value> keysSeen;
};

TEST_F(KeypadTableTabsTest, KeySequencesShowRightAlignedAndKeepUnderTheMaximum) {
    const Value none;
    // The text is rebuilt after each key. With 5, 0, 1 and an enforced maximum of 500 it runs 5,
    // 50, 501, is pulled back to 500 and gives one error. Without enforcement 6, 0, 0, 1 passes
    // 500 at 600 and again at 6001, hence two errors. In the last row 9999 first becomes 5000 and
    // is then cut to three characters, "500".
    const struct {
        const char* what;
        std::vector<Value> keys;
        Value maxValue;
        bool enforce;
        int maxChars;
        std::string shown;
        int errors;
    } cases[] = {
        {"digits", {1, 2, 3}, none, false, 7, "123", 0},
        {"leading zero", {0}, none, false, 7, "", 0},
        {"kilo first", {"000", 4}, none, false, 7, "4", 0},
        {"kilo after digits", {2, "000"}, none, false, 7, "2000", 0},
        {"enforced at the third key", {5, 0, 1}, 500, true, 7, "500", 1},
        {"enforced after 50", {5, 0, 6}, 500, true, 7, "500", 1},
        {"kept above the maximum", {6, 0, 0}, 500, false, 7, "600", 1},
        {"each redisplay above the maximum", {6, 0, 0, 1}, 500, false, 7, "6001", 2},
        {"cut to the slots", {1, 2, 3, 4}, none, false, 3, "123", 0},
        {"maximum before the cut", {9, 9, 9, 9}, 5000, true, 3, "500", 1},
    };
    for (const auto& c : cases) {
        // Starting the engine again drops the effects recorded so far; otherwise the error sounds
        // of earlier rows would be counted in this one.
        support::startAudioEngine();
        changes = overMaximum = 0;
        keysSeen.clear();
        Value data = {{"maxChars", c.maxChars}, {"enforceMaxValue", c.enforce}};
        if (!c.maxValue.is_null()) data["maxValue"] = c.maxValue;
        const auto numpad = make(data);
        ASSERT_TRUE(numpad) << c.what;
        for (const Value& key : c.keys) numpad->press(key);
        EXPECT_EQ(numpad->valueText(), c.shown) << c.what;
        const auto slots = numpad->slotTexts();
        ASSERT_EQ(slots.size(), static_cast<std::size_t>(c.maxChars)) << c.what;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Slot 0 is the rightmost, so the text is read from its end. For "123" in seven slots,
            // slot 0 holds 3, slot 1 holds 2, slot 2 holds 1 and the other four stay empty.
            const std::string expected =
                slot < c.shown.size() ? std::string(1, c.shown[c.shown.size() - 1 - slot]) : "";
            EXPECT_EQ(slots[slot], expected) << c.what << " slot " << slot + 1;
        }
        EXPECT_EQ(errorSounds(), c.errors) << c.what;
        EXPECT_EQ(overMaximum, c.errors) << c.what;
        // A change is reported for each key, even one that leaves the text as it was, such as a
        // leading zero or a digit beyond the last slot.
        EXPECT_EQ(changes, static_cast<int>(c.keys.size())) << c.what;
        EXPECT_EQ(keysSeen, c.keys) << c.what;
        numpad->getViewObject()->removeSelf();
    }
}

TEST_F(KeypadTableTabsTest, ValuesAndTheKeysOfTheOptions) {
    const auto numpad = make({{"noKiloButton", true}});
    EXPECT_EQ(numpad->getValue(), 0);
    EXPECT_EQ(numpad->keys().size(), 10u);
    EXPECT_FALSE(numpad->specialButton());
    numpad->setValue(5);
    EXPECT_EQ(numpad->getValue(), 5);
    EXPECT_EQ(changes, 1);
    numpad->setValue(900);
    // The 900 was set while no maximum existed. The update brings in 100 and reports the excess
    // once, but the enforce flag beside it has no effect, so the value is not lowered to 100.
    numpad->update({.data = {{"maxValue", 100}, {"enforceMaxValue", true}}});
    EXPECT_EQ(overMaximum, 1);
    EXPECT_EQ(numpad->getValue(), 900) << "only maxValue is taken from an update";

    const auto keysOnly = make({{"noNumSlots", true}});
    // Without slots a key press changes no value, yet it still reaches the button callback.
    keysOnly->press(7);
    EXPECT_EQ(keysOnly->getValue(), 0);
    EXPECT_TRUE(keysOnly->slotTexts().empty());
    EXPECT_EQ(keysSeen.back(), 7);
}

TEST_F(KeypadTableTabsTest, ItSlidesInFromBelowAndOutAgain) {
    const auto numpad = make({{"transitionTime", 100}});
    const auto view = numpad->getViewObject();
    // The resting place must be read before sliding in, since that call moves the view down by the
    // slide distance at once and the transition then brings it back.
    const double rest = view->y;
    EXPECT_FALSE(view->isVisible);
    numpad->slideIn();
    EXPECT_TRUE(view->isVisible);
    EXPECT_EQ(view->y, rest + Numpad::slideDistance);
    platform::runtime::Runtime::getInstance().advance(100);
    EXPECT_EQ(view->y, rest);
    bool done = false;
    numpad->slideOut([&done] { done = true; });
    platform::runtime::Runtime::getInstance().advance(100);
    EXPECT_TRUE(done);
    EXPECT_FALSE(view->isVisible);
    EXPECT_EQ(view->y, rest + Numpad::slideDistance);
}

TEST_F(KeypadTableTabsTest, TableRowsStackInTheOrderAdded) {
    const auto table = createTable({.data = {{"layout", "table"}}, .parent = root});
    ASSERT_TRUE(table);
    table->addTitle({"a", "b"});
    table->addTitle({"c"});
    auto marker = platform::display::Group::create();
    table->addLine({std::string("x"), marker});
    table->addLine({std::string("y")});
    // A line without cells still takes up a row and counts as a line, though its group has no
    // children.
    table->addLine({});
    ASSERT_EQ(table->rows().size(), 5u);
    EXPECT_EQ(table->titleCount, 2);
    EXPECT_EQ(table->lineCount, 3);
    const double first = table->rows().front()->y;
    // The last row lies below two titles and two lines; its own height is not part of the
    // distance.
    EXPECT_DOUBLE_EQ(table->rows().back()->y - first, 2 * table->titleHeight + 2 * table->lineHeight);
    EXPECT_EQ(table->rows()[0]->numChildren(), 2u);
    EXPECT_EQ(marker->parent(), table->rows()[2].get());
    EXPECT_EQ(marker->x, 102) << "the second column starts after the first";
    EXPECT_EQ(table->rows()[4]->numChildren(), 0u);
}

TEST_F(KeypadTableTabsTest, ATabLineSelectsOneTabAndMirrorsItsLast) {
    const auto line = createTabLine({.data = {{"max", 3}}, .parent = root});
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->getViewObject()->isVisible);
    int pressed = 0;
    // The entries go to the tabs by position: the first starts active, the second gets a callback
    // and the third has no settings of its own.
    line->update({{.btn = {{"active", true}}}, {.cb = [&pressed] { ++pressed; }}, {}});
    const auto mirrored = line->btn[2]->renderer.get("activeImg");
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->xScale, -1);
    // Tabs are selected by a number starting at 1, while the btn list starts at 0, so tab 2 is
    // btn[1]. The callback runs when the second argument is true, even if that tab is already
    // selected.
    line->select(2);
    EXPECT_EQ(line->selected, 2);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(line->btn[1]->renderer.state.value("active", false));
    EXPECT_FALSE(line->btn[0]->renderer.state.value("active", false));
    line->select(2, true);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace pellux::components
