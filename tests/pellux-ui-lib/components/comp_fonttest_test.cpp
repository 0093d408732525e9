/*
 * Checks the font test screen by turning its list into plain strings and comparing them with an
 * expected sequence. The fixture builds the screen after registering the renderers and setting a
 * layout. The tests then call update with font names and read the list back, or show and hide the
 * screen's group. Since one screen object takes several updates within a test, the comparisons
 * also prove that an update replaces the old entries.
 */
#include "pellux-ui-lib/components/comp_fonttest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::components {
namespace {

class FonttestTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        renderer::registerToolkitRenderers();
        // The layout manager is shared, so an empty layout is set before the screen is created,
        // which keeps entries from elsewhere out of the result.
        layouts::LayoutManager::getInstance().setLayout(Value::object());
        fonttest = CompFonttest::create();
        ASSERT_TRUE(fonttest);
    }
    // The screen's group leaves its parent before the base fixture tears down. A test that moves
    // the group elsewhere must therefore leave it in a usable parent.
    void TearDown() override {
        fonttest->group()->removeSelf();
        support::GameTest::TearDown();
    }
    // The list's entries: "space <n>" for a spacer, the font's name for a name label, "sample"
    // for a sample element.
    std::vector<std::string> shape() const {
        std::vector<std::string> entries;
        for (const auto& entry : fonttest->list()->getElems()) {
            // An entry without a widget is a spacer, known by its size alone. For the others, a
            // renderer part "txt" that is a text marks a name label; a missing or different part
            // makes it a sample.
            if (!entry->widget) {
                entries.push_back("space " + std::to_string(static_cast<int>(entry->size)));
            } else if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(
                           std::dynamic_pointer_cast<widgets::Widget>(entry->widget)->renderer.get("txt"))) {
                entries.push_back(text->text());
            } else {
                entries.push_back("sample");
            }
        }
        return entries;
    }
    // Builds what one font must contribute: its name, a sample and a gap of 6 for each sample,
    // then a gap of 16. With n samples that makes 2n + 2 entries, so the expectation follows the
    // sample list when it changes.
    static std::vector<std::string> block(const std::string& font) {
        std::vector<std::string> entries = {font};
        for (std::size_t i = 0; i < CompFonttest::samples().size(); ++i) {
            entries.push_back("sample");
            entries.push_back("space 6");
        }
        entries.push_back("space 16");
        return entries;
    }
    std::shared_ptr<CompFonttest> fonttest;
};

TEST_F(FonttestTest, EachFontIsABlockOfEverySampleBetweenTheTopAndBottomSpacers) {
    struct Case {
        std::optional<std::vector<std::string>> fonts;
    };
    // No list and an empty list must look the same: the top spacer of 80 directly followed by the
    // bottom spacer of 180.
    const Case cases[] = {{std::nullopt}, {std::vector<std::string>{}}, {std::vector<std::string>{"DejaVuSans", "DejaVuSerif"}}};
    for (const Case& c : cases) {
        fonttest->update(c.fonts);
        std::vector<std::string> expected = {"space 80"};
        for (const auto& font : c.fonts.value_or(std::vector<std::string>{})) {
            const auto entries = block(font);
            expected.insert(expected.end(), entries.begin(), entries.end());
        }
        expected.push_back("space 180");
        EXPECT_EQ(shape(), expected);
    }
}

TEST_F(FonttestTest, AFontThatLacksGlyphsIsReportedOnceAndStillDrawn) {
    support::LogRecorder log;
    fonttest->update(std::vector<std::string>{"DejaVuSans"});
    // The second, identical update must not log again, which is why the count below is 1 and not
    // 2. It must not append a second block either.
    fonttest->update(std::vector<std::string>{"DejaVuSans"});
    const auto reports = std::count_if(log.lines().begin(), log.lines().end(),
                                       [](const std::string& line) { return line.find("font DejaVuSans lacks") != std::string::npos; });
    EXPECT_EQ(reports, 1);
    std::vector<std::string> expected = block("DejaVuSans");
    expected.insert(expected.begin(), "space 80");
    expected.push_back("space 180");
    EXPECT_EQ(shape(), expected);
}

TEST_F(FonttestTest, ItIsHiddenUntilShownAndRaisedWhenShown) {
    const auto parent = platform::display::Group::create();
    parent->insert(fonttest->group());
    // The sibling is created after the screen's group was inserted and so lies in front of it.
    // Without it the group would be last anyway and the check after show would prove nothing.
    const auto other = platform::display::Group::create(parent.get());
    EXPECT_FALSE(fonttest->group()->isVisible);
    fonttest->show();
    EXPECT_TRUE(fonttest->group()->isVisible);
    EXPECT_EQ(parent->children().back(), fonttest->group());
    fonttest->hide();
    EXPECT_FALSE(fonttest->group()->isVisible);
    // Back on the stage before this test's parent goes.
    platform::display::Stage::getInstance().root().insert(fonttest->group());
}

}  // namespace
}  // namespace pellux::components
