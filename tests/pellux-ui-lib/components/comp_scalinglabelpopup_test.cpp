/*
 * Checks a popup that grows from a small view to a big one and shrinks back, with its content
 * built on growing and disposed of by a timer after shrinking. The fixture counts builds and exits
 * and keeps the close callback, and the tests advance the runtime's clock to look at the animation
 * midway and at its end. Growing, shrinking and the timer can overlap, so the exact milliseconds
 * matter.
 */
#include "pellux-ui-lib/components/comp_scalinglabelpopup.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/nav_controller.h"
#include "pellux-ui-lib/renderer/renderer.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::components {
namespace {

class ScalingLabelPopupTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        renderer::registerToolkitRenderers();
        // The options name a layout entry that this empty layout lacks, so the positions and the
        // scale come from the data passed by make.
        layouts::LayoutManager::getInstance().setLayout(Value::object());
        root = platform::display::Group::create();
    }
    std::shared_ptr<ScalingLabelPopup> make(Value extra = Value::object()) {
        ScalingLabelPopupOptions options;
        options.data = {{"layout", "scalinglabelpopup"},
                        {"positionSmall", {{"x", 10}, {"y", 20}}},
                        {"positionBig", {{"x", 0}, {"y", -40}}},
                        {"bigScale", 0.5}};
        // The extra values overwrite the defaults of the same key, so a case can switch an option
        // on or blank one out with null.
        options.data.update(extra);
        options.parent = root;
        options.smallContent = platform::display::Group::create();
        options.createBigContent = [this] {
            ++built;
            BigContentView view;
            view.container = platform::display::Group::create();
            // With `pushesView`, the open popup is a view of the toolkit navigation that closes it.
            if (pushesView) view.show = [this] {
                common::nav_controller::pushView(common::nav_controller::showFn([] {}), [this] { popup->shrink(); },
                                                 std::nullopt, "popup");
            };
            view.setCloseCallback = [this](std::function<void()> fn) { close = std::move(fn); };
            return view;
        };
        options.exitBigContent = [this] { ++exited; };
        // A refused build stores null here as well, so a test has to call make again before it
        // uses the popup.
        popup = createScalingLabelPopup(std::move(options));
        return popup;
    }
    static void advance(double ms) { platform::runtime::Runtime::getInstance().advance(ms); }

    platform::display::GroupPtr root;
    std::shared_ptr<ScalingLabelPopup> popup;
    std::function<void()> close;
    bool pushesView = false;
    int built = 0;
    int exited = 0;
};

TEST_F(ScalingLabelPopupTest, GrowShrinkAndGrowAgainDisposeOnTheTimer) {
    ASSERT_TRUE(make());
    EXPECT_DOUBLE_EQ(popup->background->xScale, 0.1);
    EXPECT_DOUBLE_EQ(popup->underlay->alpha, 0);
    popup->grow();
    // A second grow on an open popup must not build the content again.
    popup->grow();
    EXPECT_EQ(built, 1);
    EXPECT_DOUBLE_EQ(popup->smallContent->alpha, 0);
    // At 150 ms the frame has reached its size and place, but the content is still fading in and
    // needs until 300 ms.
    advance(150);
    EXPECT_DOUBLE_EQ(popup->background->xScale, 0.5);
    EXPECT_DOUBLE_EQ(popup->container()->y, -40);
    EXPECT_DOUBLE_EQ(popup->underlay->alpha, 1);
    EXPECT_LT(popup->bigContent->alpha, 1);
    advance(150);
    EXPECT_DOUBLE_EQ(popup->bigContent->alpha, 1);

    popup->shrink();
    EXPECT_FALSE(popup->isOpen);
    advance(300);
    EXPECT_DOUBLE_EQ(popup->background->xScale, 0.1);
    EXPECT_DOUBLE_EQ(popup->container()->x, 10);
    EXPECT_DOUBLE_EQ(popup->smallContent->alpha, 1);
    // The animation is over at 300 ms while the content is still there. The timer fires later, and
    // one more millisecond brings the exit.
    EXPECT_EQ(exited, 0);
    EXPECT_TRUE(popup->bigContent);
    advance(1);
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(popup->bigContent);

    // Growing while closing ends the timer, disposes of the old content at once and builds a new one.
    popup->grow();
    popup->shrink();
    advance(200);
    // Shrinking started 200 ms ago, so the timer is still pending. The argument multiplies the big
    // scale: 0.5 x 2 = 1.
    popup->grow(2);
    EXPECT_EQ(exited, 2);
    EXPECT_EQ(built, 3);
    // Runs well past the moment when the old timer would have fired. A timer left alive would
    // raise the exit count to 3 and tear down the new content.
    advance(400);
    EXPECT_EQ(exited, 2);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_DOUBLE_EQ(popup->background->xScale, 1);
    EXPECT_DOUBLE_EQ(popup->smallContent->alpha, 0);
}

TEST_F(ScalingLabelPopupTest, TheCloseCallbackPopsTheViewThatClosesThePopup) {
    pushesView = true;
    ASSERT_TRUE(make());
    popup->grow();
    ASSERT_TRUE(close);
    EXPECT_TRUE(common::nav_controller::isOnStack("popup"));
    // Closing pops the view from the navigation, and the pop calls shrink, so the popup closes
    // without being called directly.
    close();
    EXPECT_FALSE(common::nav_controller::isOnStack("popup"));
    EXPECT_FALSE(popup->isOpen);
    advance(301);
    EXPECT_EQ(exited, 1);
}

TEST_F(ScalingLabelPopupTest, OptionsLeaveOutTheUnderlayOrRefuseTheBuild) {
    ASSERT_TRUE(make({{"noUnderlay", true}}));
    EXPECT_FALSE(popup->underlay);
    popup->grow();
    advance(300);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_FALSE(make({{"bigScale", nullptr}}));
    // A shrink of a closed popup disposes of nothing.
    ASSERT_TRUE(make());
    // The popup was never grown, so there is no content to hand to the exit callback, even after
    // the timer's span.
    popup->shrink();
    advance(400);
    EXPECT_EQ(exited, 0);
}

}  // namespace
}  // namespace pellux::components
