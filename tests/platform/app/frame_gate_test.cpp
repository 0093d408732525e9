/*
 * Checks which parts of the screen a frame gate wants drawn again, and that drawing just those
 * parts gives the same pixels as drawing the whole scene. The fixture builds a small scene and
 * moves the runtime on by one frame at a time; the gate's due() then answers with nothing, some
 * regions or the whole screen. Its first answer is the whole screen, and later ones cover what
 * changed since the call before, so a test takes that first answer before it changes anything. The
 * last test also draws, on two headless devices, and compares their saved pictures pixel by pixel.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
#include "support/png.h"
#include "support/scratch_dir.h"

namespace {

using namespace platform;
using display::Stage;

class FrameGateTest : public support::GameTest {
public:
    // Builds a visible box at 10 to 50 both ways, a hidden one, one left of the screen and a
    // label, so a test can change something that shows or something that doesn't. It is also
    // called by hand to start a case afresh.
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

    // One tick of the main loop on the virtual clock; what of its frame is due.
    draw::Damage tick() {
        // Timers and frame listeners run inside advance(), before the gate is asked, so what they
        // change belongs to this same frame.
        runtime::Runtime::getInstance().advance(runtime::Runtime::frameMs);
        // At 320 x 480 pixels a content unit is one pixel, so regions can be compared with content
        // bounds directly.
        return gate.due(320, 480);
    }
    bool tickDraws() { return !tick().none(); }

    // A picture file of its own, as a download leaves one.
    std::string pictureFile() {
        // The name depends on the process alone, so a second call in the same process overwrites
        // the first picture.
        const auto file = std::filesystem::temp_directory_path() / ("frame_gate_" + std::to_string(getpid()) + ".png");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xff3399e6);
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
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
        // The change is made by a timer that comes due within the next tick, as game code would
        // make it, and not before the tick starts.
        runtime::Runtime::getInstance().performWithDelay(1, std::move(change));
    };
    struct Case {
        const char* change;
        std::function<void(FrameGateTest&)> apply;
        bool draws;
    };
    // Changes to what can't be seen must not cause a frame. The offscreen box spans -200 to -160:
    // moved by 30 it ends at -130 and stays out of sight, moved by 170 it ends at 10 and shows.
    // The touch at (30, 30) hits the box, whose listener recolours it, while the one at (300, 400)
    // hits nothing.
    const Case cases[] = {
        {"nothing", [](FrameGateTest&) {}, false},
        {"a timer that changes nothing", [&](FrameGateTest&) { later([] {}); }, false},
        {"a frame listener that changes nothing",
         [](FrameGateTest&) { runtime::Runtime::getInstance().addFrameListener([] {}); }, false},
        {"a frame watcher that finds nothing to change", [](FrameGateTest&) { runtime::addFrameWatcher([] { return false; }); },
         false},
        {"a frame watcher that recolours",
         [](FrameGateTest& t) {
             // A watcher's return value tells whether it changed something. This one recolours on
             // its first call and answers false from then on, so the second tick finds nothing to
             // draw.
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
             // A tween of 1 ms is over within one tick; a longer one would draw again on the
             // second tick and break the check that a change draws once.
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
             // The file is written before the tick, so the timer's work is just to put the picture
             // on the stage.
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
        // The test framework sets the fixture up once per test, not once per case, so the loop
        // rebuilds the scene itself.
        SetUp();
        // This call takes in the new scene; without it the next tick would be drawn for the scene
        // and not for the case's change.
        ASSERT_TRUE(gate.due(320, 480).whole) << "the first frame is drawn whole";
        ASSERT_FALSE(tickDraws()) << "a frame that shows what is on screen is not drawn";
        c.apply(*this);
        EXPECT_EQ(tickDraws(), c.draws);
        EXPECT_FALSE(tickDraws()) << "a change draws once";
        // Watchers would otherwise run on into the following cases, and a used gate would not
        // answer its first call with the whole screen.
        runtime::clearFrameWatchers();
        gate = app::FrameGate();
    }
}

// Whether the box (content units at 320 x 480 pixels) lies within one of the regions.
bool covered(const draw::Damage& damage, const draw::Bounds& box) {
    // One region has to contain the box completely; a box covered by two regions together doesn't
    // count. A whole-screen answer isn't looked at here, so callers check that flag themselves.
    for (const draw::Bounds& region : damage.regions) {
        if (region.xMin <= box.xMin && region.yMin <= box.yMin && region.xMax >= box.xMax && region.yMax >= box.yMax) {
            return true;
        }
    }
    return false;
}

// Tells whether a region overlaps the box. The comparisons are strict, so a region that ends at x
// = 40 doesn't touch a box that starts there.
bool touched(const draw::Damage& damage, const draw::Bounds& box) {
    for (const draw::Bounds& region : damage.regions) {
        if (region.xMin < box.xMax && box.xMin < region.xMax && region.yMin < box.yMax && box.yMin < region.yMax) {
            return true;
        }
    }
    return false;
}

TEST_F(FrameGateTest, OnlyTheRegionsOfWhatChangedAreDrawnAgain) {
    ASSERT_TRUE(gate.due(320, 480).whole);
    // Changes made here, not by a callback, mark the stage as input would.
    const auto changedTick = [this] {
        display::markStageChanged();
        return tick();
    };
    const draw::Bounds boxBefore{10, 10, 50, 50};
    // Measured before the label's text changes, as the place that must stay out of the regions
    // when other things move.
    const draw::Bounds labelBox = label->contentBounds();

    // Moves the box from 10..50 to 40..80. Both places need drawing: the old one to show what lies
    // behind it, the new one to show the box.
    box->x += 30;
    draw::Damage damage = changedTick();
    ASSERT_FALSE(damage.whole);
    EXPECT_TRUE(covered(damage, boxBefore)) << "where the box stood";
    EXPECT_TRUE(covered(damage, {40, 10, 80, 50})) << "where it stands";
    EXPECT_FALSE(touched(damage, labelBox)) << "the label stood still";

    label->setText("resting");
    damage = changedTick();
    ASSERT_FALSE(damage.whole);
    // The label's bounds are cut to the screen, since a region need not reach beyond it.
    EXPECT_TRUE(covered(damage, label->contentBounds().intersected({0, 0, 320, 480})))
        << "a label's new text redraws its own box";
    EXPECT_FALSE(touched(damage, {40, 10, 80, 50})) << "and not the box";
    // A region over a large part of the screen would also pass the check above, so its area is
    // held below a tenth of the screen, 15360 square units.
    EXPECT_LT(damage.regions.at(0).width() * damage.regions.at(0).height(), 320 * 480 / 10);

    // The box's old and new places overlap and make one region. The other box comes from off the
    // screen, where nothing needs drawing, so its new place is the second.
    box->x -= 30;
    offscreen->x = 260;
    offscreen->y = 400;
    damage = changedTick();
    EXPECT_EQ(damage.regions.size(), 2u) << "two changes far apart are two regions";

    const auto added = display::newRect(&Stage::getInstance().root(), 200, 200, 20, 20);
    damage = changedTick();
    ASSERT_FALSE(damage.whole);
    EXPECT_TRUE(covered(damage, {200, 200, 220, 220})) << "a shape that came";
    EXPECT_FALSE(touched(damage, labelBox));
    // The shape is gone when the gate is next asked, so the gate must still know where it stood.
    added->removeSelf();
    damage = changedTick();
    EXPECT_TRUE(covered(damage, {200, 200, 220, 220})) << "a shape that went";

    // A picture drawn scaled, and a label, are copied 1:1 at their sizes, which a region's edge
    // cuts exactly: a spot moving over their corners redraws its own box.
    const auto picture = display::newImageRect(&Stage::getInstance().root(), pictureFile(), 150.3, 93.7);
    picture->x = 160.4;
    picture->y = 300.6;
    const auto spot = display::newRect(&Stage::getInstance().root(), 80, 250, 10, 10);
    // Takes in the new picture and spot, so they don't count as changes in the loop.
    changedTick();
    for (const draw::Bounds& corner : {draw::Bounds{80, 250, 90, 260}, draw::Bounds{5, 95, 15, 105}}) {
        spot->x = corner.xMin + 5;
        spot->y = corner.yMin + 5;
        // The jump to the corner gets a tick of its own, so the damage checked below comes from
        // the move by 2 units alone.
        changedTick();
        spot->x += 2;
        damage = changedTick();
        ASSERT_FALSE(damage.whole);
        EXPECT_FALSE(touched(damage, {90, 270, 230, 330})) << "the picture's middle";
        EXPECT_FALSE(touched(damage, {40, 100, 50, 110})) << "the label's end";
    }
    picture->removeSelf();
    spot->removeSelf();
    changedTick();

    const auto cover = display::newRect(&Stage::getInstance().root(), 0, 0, 320, 480);
    // The cover fills the screen, and the gate then gives up regions for a whole draw.
    EXPECT_TRUE(changedTick().whole) << "a change over most of the screen draws it whole";
    cover->removeSelf();
    changedTick();
    // changedTick() marks the stage as changed even here, so the gate has to find out by
    // comparison that nothing differs.
    EXPECT_TRUE(changedTick().none()) << "and nothing once it rests";
}

// The scene drawn in regions on one output and whole on another shows the same pixels, at the
// headless scale and at the window's.
TEST_F(FrameGateTest, AFrameDrawnInRegionsShowsThePixelsOfOneDrawnWhole) {
    const support::ScratchDir dir("frame_regions");
    // A picture whose every pixel differs from its neighbours, half transparent in places.
    const std::string pattern = (dir / "pattern.png").string();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    // Alpha is half where x + y divides by 3 and full elsewhere. Red and green stay within a byte,
    // at most 36 * 7 = 252 and 22 * 11 = 242, but blue can pass it and is masked: x = 32, y = 0
    // gives 288, stored as 32. The pitch is in bytes, so a quarter of it is a row's step in
    // pixels.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            pixels[y * surface->pitch / 4 + x] = (((x + y) % 3 ? 0xffu : 0x80u) << 24) | (x * 7u << 16) | (y * 11u << 8) | ((x ^ y) * 9u & 0xff);
    IMG_SavePNG(surface, pattern.c_str());
    SDL_FreeSurface(surface);

    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        // The stage is shared, so the objects of the scale before must go before the scene is
        // built again.
        support::resetProcessState();
        // One device keeps its picture from frame to frame and has regions drawn over it; the
        // other is drawn whole each time and gives the expected pixels.
        auto inRegions = headless::HeadlessDevice::create(static_cast<int>(320 * scale), static_cast<int>(480 * scale));
        auto whole = headless::HeadlessDevice::create(static_cast<int>(320 * scale), static_cast<int>(480 * scale));
        ASSERT_TRUE(inRegions && whole);
        auto& root = Stage::getInstance().root();
        const auto back = display::newRect(&root, 0, 0, 320, 480);
        back->setFillColor(0.2f, 0.3f, 0.4f);
        const auto tile = display::newImageRect(&root, pattern, 150.3, 93.7);
        tile->x = 120.4;
        tile->y = 140.6;
        const auto turned = display::newImage(&root, pattern, 20, 300);
        turned->rotation = 33;
        turned->xScale = 2.7;
        const auto ring = display::newCircle(&root, 250, 380, 30);
        ring->setFillColor(1, 1, 0, 0.5f);
        ring->stroke = {{0, 1, 0, 1}, 3};
        const auto masked = display::Group::create(&root);
        masked->x = 200;
        masked->y = 60;
        masked->setMask(display::Mask{.width = 72, .height = 40});
        // The picture is 90 x 60 and the mask 72 x 40, so the mask's edge cuts it and moving it
        // changes what shows inside that edge.
        const auto inside = display::newImageRect(masked.get(), pattern, 90, 60);
        const auto count = display::newText(&root, {.text = "59", .left = 30.5, .top = 40.5, .fontSize = 17});
        const auto cloud = display::newImageRect(&root, pattern, 120, 80);
        cloud->alpha = 0.6;
        cloud->x = 90.7;
        cloud->y = 200;
        // Two half-transparent bars in an L: their boxes overlap but are drawn as two regions.
        const auto bar = display::newRect(&root, 100, 420, 80, 12);
        // The bars share the square from 168 to 180 and from 420 to 432. Blending them there once
        // for each region would show as a darker or denser patch, which opaque bars would hide.
        const auto post = display::newRect(&root, 168, 360, 12, 72);
        bar->setFillColor(1, 0, 0, 0.5f);
        post->setFillColor(0, 0, 1, 0.5f);

        // This gate lives through all changes at one scale, because each answer depends on the
        // frame before it.
        app::FrameGate regionGate;
        const draw::Color background{0, 0, 0, 1};
        // Draws, saves and only then ends the frame, so the file holds what was just drawn. One
        // file name serves both devices because the picture is read back before the next call.
        const auto frame = [&](app::FrameGate& gate, headless::HeadlessDevice& device, const draw::Damage& damage) {
            gate.draw(device.drawing(), damage, background);
            const std::string file = (dir / "frame.png").string();
            EXPECT_TRUE(device.drawing().savePng(file));
            device.drawing().endFrame();
            return support::readPng(file);
        };
        const int w = inRegions->drawing().pixelWidth(), h = inRegions->drawing().pixelHeight();
        // The first frame is drawn whole and gives the regions of later frames a complete picture
        // to be drawn over.
        frame(regionGate, *inRegions, regionGate.due(w, h));

        // The changes add up and are not undone, so a pixel left wrong by one step can still show
        // in a later one. A step of 1 / scale units is one pixel: at 1.5 the cloud moves by two
        // thirds of a unit.
        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"a cloud moved by a pixel", [&] { cloud->x += 1 / scale; }},
            {"a picture moved by a fraction", [&] { tile->x += 0.37; }},
            {"a turned picture turned on", [&] { turned->rotation += 4; }},
            {"the countdown", [&] { count->setText("58"); }},
            {"a masked picture moved", [&] { inside->x -= 7.3; }},
            {"a ring recoloured", [&] { ring->setFillColor(0, 1, 1, 0.7f); }},
            {"a cloud faded", [&] { cloud->alpha = 0.3; }},
            {"a picture hidden", [&] { turned->isVisible = false; }},
            {"two overlapping bars recoloured",
             [&] {
                 bar->setFillColor(1, 1, 0, 0.5f);
                 post->setFillColor(0, 1, 0, 0.5f);
             }},
        };
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name);
            change();
            // The change is made outside the runtime's callbacks, so the stage has to be marked by
            // hand before the gate is asked.
            display::markStageChanged();
            const draw::Damage damage = regionGate.due(w, h);
            ASSERT_FALSE(damage.none());
            // If the gate asked for the whole screen, both devices would be drawn the same way and
            // the comparison would prove nothing about regions.
            EXPECT_FALSE(damage.whole);
            const support::Picture drawn = frame(regionGate, *inRegions, damage);
            // A new gate with the full damage draws the scene without regard to earlier frames;
            // due() isn't needed for it.
            app::FrameGate wholeGate;
            const support::Picture expected = frame(wholeGate, *whole, draw::Damage::all());
            ASSERT_EQ(drawn.width(), expected.width());
            int differing = 0;
            std::string first;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    // Pixels must match exactly, with no tolerance, since a small difference at a
                    // region's edge would show as a seam.
                    if (drawn.pixel(x, y) == expected.pixel(x, y)) continue;
                    // The position of the first differing pixel is kept for the message, while the
                    // count goes on over the whole picture.
                    if (differing++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
                }
            }
            EXPECT_EQ(differing, 0) << "the first at " << first;
        }
    }
}

}  // namespace
