/*
 * Checks that an image group takes on the opacity of a source rectangle while it is entered, keeps
 * its last value after exit, and causes no callbacks in frames where nothing changed. Time moves
 * only when a test calls frame(), so the opacity is read after a known number of steps.
 */
#include <gtest/gtest.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/callback_count.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/common/imagesheet_helper.h"

namespace {

using namespace ui::common::imagesheet_helper;
using platform::runtime::Runtime;

class ImageGroupTest : public support::GameTest {
protected:
    void frame() { Runtime::getInstance().advance(Runtime::frameMs); }

    std::shared_ptr<platform::display::Rect> source =
        platform::display::newRect(&platform::display::Stage::getInstance().root(), 0, 0, 10, 10);
    std::shared_ptr<ImageGroup> group = createImageGroup(platform::display::newImageSheet("sheet.png", {}));
};

TEST_F(ImageGroupTest, FollowsItsSourcesOpacityWithinAFrameOnlyWhileEntered) {
    group->setAlphaHelper(source);
    group->enter();
    source->alpha = 0.4;
    frame();
    EXPECT_DOUBLE_EQ(group->alpha, 0.4);
    group->exit();
    source->alpha = 0.7;
    frame();
    EXPECT_DOUBLE_EQ(group->alpha, 0.4) << "an exited group keeps its opacity";
    group->enter();
    // The source changed to 0.7 while the group was out, so entering must pick up a value that has
    // not moved since.
    frame();
    EXPECT_DOUBLE_EQ(group->alpha, 0.7);
}

TEST_F(ImageGroupTest, AFrameThatFindsTheOpacityAsItWasRunsNothingThatCouldShow) {
    group->setAlphaHelper(source);
    group->enter();
    frame();
    // Counted after one frame, so the work of entering stays out of the comparison.
    const auto before = platform::runtime::callbacksRun();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(platform::runtime::callbacksRun(), before) << "the host is not made to look at the stage";
    source->alpha = 0.5;
    frame();
    EXPECT_GT(platform::runtime::callbacksRun(), before);
    group->exit();
}

}  // namespace
