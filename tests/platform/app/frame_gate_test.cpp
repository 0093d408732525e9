#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/app/frame_gate.h"
#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/display/text.h"
#include "platform/headless/headless_device.h"
#include "platform/input/input.h"
#include "platform/runtime/frame_watchers.h"
#include "platform/runtime/runtime.h"
#include "platform/transition/transition.h"
#include "support/fixture.h"

namespace {

using namespace platform;
using display::Stage;

class FrameGateTest : public support::GameTest {
public:
    void SetUp() override {
        support::GameTest::SetUp();
        auto& root = Stage::getInstance().root();
        box = display::newRect(&root, 10, 10, 40, 40);
        hidden = display::newRect(&root, 100, 10, 40, 40);
        hidden->isVisible = false;
        offscreen = display::newRect(&root, -200, 10, 40, 40);
        label = display::newText(&root, {.text = "rest", .left = 10, .top = 100, .fontSize = 14});
        box->addTouchListener([this](const display::TouchEvent&) {
            box->setFillColor(1, 0, 0);
            return true;
        });
    }

    // One tick of the main loop on the virtual clock.
    bool tickDraws() {
        runtime::Runtime::getInstance().advance(runtime::Runtime::frameMs);
        return gate.due(320, 480);
    }

    // A picture file of its own, as a download leaves one.
    std::string pictureFile() {
        const auto file = std::filesystem::temp_directory_path() / ("frame_gate_" + std::to_string(getpid()) + ".png");
        auto device = headless::HeadlessDevice::create(8, 8);
        device->drawing().beginFrame({0.2f, 0.6f, 0.9f, 1});
        device->drawing().savePng(file.string());
        device->drawing().endFrame();
        return file.string();
    }

    app::FrameGate gate;
    std::shared_ptr<display::Rect> box;
    std::shared_ptr<display::Rect> hidden;
    std::shared_ptr<display::Rect> offscreen;
    std::shared_ptr<display::Text> label;
};

TEST_F(FrameGateTest, TheNextTickDrawsOnlyWhenWhatIsShownChanged) {
    const auto later = [](std::function<void()> change) {
        runtime::Runtime::getInstance().performWithDelay(1, std::move(change));
    };
    struct Case {
        const char* change;
        std::function<void(FrameGateTest&)> apply;
        bool draws;
    };
    const Case cases[] = {
        {"nothing", [](FrameGateTest&) {}, false},
        {"a timer that changes nothing", [&](FrameGateTest&) { later([] {}); }, false},
        {"a frame listener that changes nothing",
         [](FrameGateTest&) { runtime::Runtime::getInstance().addFrameListener([] {}); }, false},
        {"a frame watcher that finds nothing to change", [](FrameGateTest&) { runtime::addFrameWatcher([] { return false; }); },
         false},
        {"a frame watcher that recolours",
         [](FrameGateTest& t) {
             runtime::addFrameWatcher([&t, done = false]() mutable {
                 if (done) return false;
                 t.box->setFillColor(0, 0, 1);
                 return done = true;
             });
         },
         true},
        {"a tween step",
         [](FrameGateTest& t) {
             transition::Params step;
             step.time = 1;
             step.to = {{transition::Property::x, 200}};
             transition::to(t.box, std::move(step));
         },
         true},
        {"a text set", [&](FrameGateTest& t) { later([&t] { t.label->setText("changed"); }); }, true},
        {"the same text set again", [&](FrameGateTest& t) { later([&t] { t.label->setText("rest"); }); }, false},
        {"a hidden object moved", [&](FrameGateTest& t) { later([&t] { t.hidden->x += 30; }); }, false},
        {"an object off the screen moved", [&](FrameGateTest& t) { later([&t] { t.offscreen->x += 30; }); }, false},
        {"an object moved from off the screen to its edge",
         [&](FrameGateTest& t) { later([&t] { t.offscreen->x += 170; }); }, true},
        {"a picture arriving",
         [&](FrameGateTest& t) {
             const std::string file = t.pictureFile();
             later([file] { display::newImage(&Stage::getInstance().root(), file, 200, 200); });
         },
         true},
        {"a touch that recolours", [](FrameGateTest&) { input::Input::getInstance().touch(1, display::TouchPhase::began, 30, 30); }, true},
        {"a touch on nothing", [](FrameGateTest&) { input::Input::getInstance().touch(2, display::TouchPhase::began, 300, 400); }, false},
        {"a new screen size", [](FrameGateTest&) { Stage::getInstance().setScreenSize(640, 960); }, true},
        {"a lost picture", [](FrameGateTest&) { display::markStagePictureLost(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        ASSERT_TRUE(gate.due(320, 480)) << "the first frame is drawn";
        ASSERT_FALSE(tickDraws()) << "a frame that shows what is on screen is not drawn";
        c.apply(*this);
        EXPECT_EQ(tickDraws(), c.draws);
        EXPECT_FALSE(tickDraws()) << "a change draws once";
        runtime::clearFrameWatchers();
        gate = app::FrameGate();
    }
}

}  // namespace
