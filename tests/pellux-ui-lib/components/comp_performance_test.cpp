/*
 * Checks the performance readout in two parts: the static functions that format its texts, and the
 * labels that a running readout rewrites. The second test drives the runtime frame by frame, since
 * the labels change on certain frames and not in between. The rate is taken from the clock, so the
 * time advanced before enabling affects the first figure.
 */
#include "pellux-ui-lib/components/comp_performance.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

TEST(PerformanceTextTest, RateCappedMeanToOneDecimalAndTheLeastBelowTenThousand) {
    // The cap of 99 touches the shown rate alone. With 200 and 60 the text says 99, but the mean
    // is (200 + 60) / 2 = 130 from the uncapped values.
    const struct {
        int rate;
        std::vector<int> rates;
        const char* text;
    } cases[] = {
        {0, {0}, "FPS: 0(avg: 0.0, min: 0) 7 Sprites"},
        {59, {60, 59}, "FPS: 59(avg: 59.5, min: 59) 7 Sprites"},
        {60, {60, 60}, "FPS: 60(avg: 60.0, min: 60) 7 Sprites"},
        {200, {200, 60}, "FPS: 99(avg: 130.0, min: 60) 7 Sprites"},
        {10000, {10000}, "FPS: 99(avg: 10000.0, min: 10000) 7 Sprites"},
    };
    for (const auto& c : cases) EXPECT_EQ(CompPerformance::framerateText(c.rate, c.rates, 7), c.text);
    // Both figures come from dividing by 1024 and then by 1000: 1536000 gives 1.5 and 2097152
    // gives 2.048.
    EXPECT_EQ(CompPerformance::memoryText(1536000, 2 * 1024 * 1024), "Mem: 1.5 kb C++ (2.048 mb tex)");
}

class CompPerformanceTest : public support::GameTest {
protected:
    // Reads the first text among the label's children and gives an empty string when there is
    // none.
    static std::string shown(const widgets::WidgetPtr& label) {
        for (const auto& child : label->children())
            if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(child)) return text->text();
        return "";
    }
};

// The labels are written on the first frame after enabling and then on every 100th frame.
TEST_F(CompPerformanceTest, TheLabelsFollowTheFirstFrameAndEveryHundredthAfter) {
    auto& runtime = platform::runtime::Runtime::getInstance();
    const auto stage = platform::display::Group::create();
    const auto readout = CompPerformance::create({.parent = stage});
    ASSERT_TRUE(readout);
    EXPECT_FALSE(readout->container()->isVisible);
    EXPECT_EQ(shown(readout->framerate()), "foo");
    // Besides proving that a disabled readout stays still, this puts at least 5000 ms on the
    // clock. The first measured frame then spans more than five seconds, less than one frame a
    // second, which is shown as 0.
    runtime.advance(5000);
    EXPECT_EQ(shown(readout->framerate()), "foo") << "nothing runs before it is enabled";
    readout->enable();
    EXPECT_TRUE(readout->container()->isVisible);
    const double frame = 1000.0 / 60;
    runtime.advance(frame);
    const int sprites = qvlib::display::AutoHD::getInstance().spriteCount();
    EXPECT_EQ(shown(readout->framerate()), CompPerformance::framerateText(0, {0}, sprites))
        << "the first frame measures from the clock's start";
    EXPECT_EQ(shown(readout->memory()).rfind("Mem: ", 0), 0u);
    // Stops one frame short of the next write, so the old text must still stand; the single frame
    // after it tips the counter over.
    runtime.advance(99 * frame);
    EXPECT_EQ(shown(readout->framerate()), CompPerformance::framerateText(0, {0}, sprites)) << "frames 2 to 100";
    runtime.advance(frame);
    EXPECT_NE(shown(readout->framerate()), CompPerformance::framerateText(0, {0}, sprites)) << "the 101st frame";
    EXPECT_EQ(shown(readout->framerate()).find("min: 0)"), std::string::npos)
        << "the 101st rate took the first one's place in the ring of 100";

    readout->disable();
    EXPECT_FALSE(readout->container()->isVisible);
    const std::string stopped = shown(readout->framerate());
    // At one write per 100 frames, 300 frames would have rewritten the label if the readout were
    // still running.
    runtime.advance(300 * frame);
    EXPECT_EQ(shown(readout->framerate()), stopped);
}

}  // namespace
}  // namespace pellux::components
