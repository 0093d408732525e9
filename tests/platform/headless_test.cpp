/*
 * Draws the display stage into a headless device, saves the frame as a PNG and reads single pixels
 * back. A test creates the device, adds objects under the stage root and then calls snapshot,
 * which runs the whole frame. Expected positions are in pixels, so content coordinates are first
 * multiplied by the device's scale.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/headless/headless_device.h"
#include "support/fixture.h"
#include "support/png.h"

namespace {

using namespace platform;

class HeadlessTest : public support::GameTest {
protected:
    void TearDown() override {
        std::filesystem::remove(file);
        support::GameTest::TearDown();
    }
    // Draws one frame and reads the snapshot back.
    support::Picture snapshot(headless::HeadlessDevice& device) {
        // Clears to opaque black, which is why untouched pixels read as 0. The PNG is saved while
        // the frame is still open, before endFrame.
        device.drawing().beginFrame({0, 0, 0, 1});
        display::Stage::getInstance().render(device.drawing());
        EXPECT_TRUE(device.drawing().savePng(file.string()));
        device.drawing().endFrame();
        return support::readPng(file.string());
    }
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("headless_test_" + std::to_string(::getpid()) + ".png");
};

TEST_F(HeadlessTest, SnapshotShowsTheDisplayListScaledLetterbox) {
    // Twice the design size: one content unit is two pixels.
    auto device = headless::HeadlessDevice::create(640, 960);
    ASSERT_NE(device, nullptr);
    auto& root = display::Stage::getInstance().root();
    auto red = display::newRect(&root, 10, 10, 50, 50);
    red->setFillColor(1, 0, 0);
    auto hidden = display::newRect(&root, 100, 10, 50, 50);
    hidden->isVisible = false;
    auto clipped = display::Group::create(&root);
    clipped->x = 200;
    clipped->y = 200;
    clipped->setMask(display::Mask{20, 20});
    auto blue = display::newRect(clipped.get(), -50, -50, 100, 100);
    blue->setFillColor(0, 0, 1);
    display::newText(&root, {.text = "Kestrune", .left = 10, .top = 300, .fontSize = 20});

    const support::Picture s = snapshot(*device);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.width(), 640);
    EXPECT_EQ(s.height(), 960);
    EXPECT_EQ(s.pixel(70, 70), 0xff0000u);     // content (35, 35)
    EXPECT_EQ(s.pixel(250, 70), 0x000000u);    // the hidden rectangle
    EXPECT_EQ(s.pixel(400, 400), 0x0000ffu);   // inside the mask
    // Content (220, 220) is (20, 20) within the group: past the 20 by 20 mask, but inside the blue
    // rectangle, which reaches 50.
    EXPECT_EQ(s.pixel(440, 440), 0x000000u);   // outside the mask
    bool textDrawn = false;
    // Searches content x 10 to 150 and y 300 to 330 for one lit pixel, so exact glyph shapes do
    // not matter.
    for (int x = 20; x < 300 && !textDrawn; ++x) {
        for (int y = 600; y < 660 && !textDrawn; ++y) textDrawn = s.pixel(x, y) != 0;
    }
    EXPECT_TRUE(textDrawn);
}

TEST_F(HeadlessTest, MissingImageDrawsATintedPlaceholder) {
    auto device = headless::HeadlessDevice::create();
    ASSERT_NE(device, nullptr);
    auto image = display::newImageRect(&display::Stage::getInstance().root(), "missing.png", 100, 100);
    image->x = 160;
    image->y = 240;
    const support::Picture s = snapshot(*device);
    ASSERT_FALSE(s.empty());
    // Centred on (160, 240), the image spans 110 to 210 by 190 to 290, so this point lies inside
    // it.
    EXPECT_NE(s.pixel(120, 210), 0u);
    EXPECT_EQ(s.pixel(5, 5), 0u);
}

}  // namespace
