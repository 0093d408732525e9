/*
 * Checks the texture memory label from its text up to its removal. Used memory is set by hand,
 * time moves through the runtime's advance, and the text is read back from the label's children,
 * so the refresh can be tested without real waiting.
 */
#include "pellux-ui-lib/common/performance.h"

#include <gtest/gtest.h>

#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::common {
namespace {

// The point counts as one of the four characters: 123.4 becomes "123." while 5.5 is filled up to
// "5.50".
TEST(PerformanceTextureTextTest, TheFirstFourCharactersOfTheMegabytes) {
    const struct {
        double megabytes;
        const char* text;
    } cases[] = {{12.3456, "12.3 MB"}, {5.5, "5.50 MB"}, {123.4, "123. MB"}, {0, "0.00 MB"}};
    for (const auto& c : cases) EXPECT_EQ(Performance::textureText(c.megabytes * 1024 * 1024), c.text) << c.megabytes;
}

class PerformanceTest : public support::GameTest {
protected:
    // Gives an empty string both without a label and for a label that has no text child.
    static std::string shown() {
        const auto label = Performance::getInstance().label();
        if (!label) return "";
        for (const auto& child : label->children())
            if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(child)) return text->text();
        return "";
    }
};

TEST_F(PerformanceTest, TheLabelFollowsTheTextureMemoryEverySecondUntilTapped) {
    auto& runtime = platform::runtime::Runtime::getInstance();
    auto& performance = Performance::getInstance();
    runtime.setTextureMemoryUsed(5.5 * 1024 * 1024);
    performance.show();
    EXPECT_EQ(shown(), "5.50 MB");
    const auto label = performance.label();
    performance.show();
    EXPECT_EQ(performance.label(), label) << "a second show does nothing";
    runtime.setTextureMemoryUsed(12.3456 * 1024 * 1024);
    // Stops 50 ms short of the refresh; the next 100 ms cross it.
    runtime.advance(Performance::refreshMs - 50);
    EXPECT_EQ(shown(), "5.50 MB");
    runtime.advance(100);
    EXPECT_EQ(shown(), "12.3 MB");

    platform::display::TouchEvent tap;
    tap.phase = platform::display::TouchPhase::ended;
    tap.target = label;
    label->dispatchTouch(tap);
    EXPECT_FALSE(performance.isShown());
    EXPECT_FALSE(label->parent());
    // Three refresh periods pass while hidden, then a new label must appear.
    runtime.advance(3 * Performance::refreshMs);
    performance.show();
    EXPECT_TRUE(performance.isShown());
    EXPECT_NE(performance.label(), label);
}

}  // namespace
}  // namespace pellux::common
