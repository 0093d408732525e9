// Two screens and an overlay in a headless run: snapshots show the fade through black, the grey
// blocker under the overlay and a skin image drawn from its sheet as a placeholder of its size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>

#include "game/hudmanager.h"
#include "ui/layouts/iphone/iphone.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_device.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/autohd.h"
#include "support/fixture.h"
#include "support/png.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"

namespace {

using namespace platform;
using ui::common::NavControllerV3;
using ui::common::ScreenBoard;

// A screen filled with one colour, optionally with a skin image at its centre.
ui::common::screenhelper::ScreenPtr colouredScreen(float r, float g, float b, const std::string& image = "") {
    auto screen = ui::common::screenhelper::createNewScreen();
    auto fill = display::newRect(screen->getView().get(), -160, -240, 320, 480);
    fill->setFillColor(r, g, b);
    if (!image.empty()) qvlib::display::newImage(screen->getView().get(), image);
    return screen;
}

class NavigationHeadlessTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
        device = headless::HeadlessDevice::create(320, 480);
        // The skin's layout table: "default.center" places every screen's view.
        ui::layouts::iphone::installLayoutTable();
        auto& registry = ui::common::ScreenRegistry::getInstance();
        registry.add("test.red", [](const Value&, const ui::common::ScreenCallbacks&) { return colouredScreen(1, 0, 0); });
        registry.add("test.green", [](const Value&, const ui::common::ScreenCallbacks&) {
            return colouredScreen(0, 1, 0, "assets/gfx/hud/topbar/moneybar_fill.png");
        });
        registry.add("test.overlay", [](const Value&, const ui::common::ScreenCallbacks&) {
            auto overlay = ui::common::screenhelper::createNewScreen();
            display::newRect(overlay->getView().get(), -20, -20, 40, 40)->setFillColor(0, 0, 1);
            return overlay;
        });
        game::HudManager::getInstance();
    }
    void TearDown() override {
        std::filesystem::remove(file);
        device.reset();
        GameTest::TearDown();
    }
    // Draws a frame, writes it as PNG and reads the pixel back (0xRRGGBB).
    std::uint32_t pixel(int x, int y) {
        device->drawing().beginFrame({0, 0, 0, 1});
        display::Stage::getInstance().render(device->drawing());
        EXPECT_TRUE(device->drawing().savePng(file.string()));
        device->drawing().endFrame();
        return support::readPng(file.string()).pixel(x, y);
    }
    static int red(std::uint32_t p) { return int(p >> 16 & 0xff); }
    static int green(std::uint32_t p) { return int(p >> 8 & 0xff); }
    static void advance(double ms) { runtime::Runtime::getInstance().advance(ms); }

    std::unique_ptr<headless::HeadlessDevice> device;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("navigation_headless_" + std::to_string(::getpid()) + ".png");
};

TEST_F(NavigationHeadlessTest, FadeBlockerAndSkinPlaceholderShowAtTheirMoments) {
    ASSERT_NE(device, nullptr);
    auto& nav = NavControllerV3::getInstance();
    nav.pushScreen("test.red");
    EXPECT_LT(red(pixel(10, 10)), 20);  // out of black
    advance(ScreenBoard::fadeMs + 20);
    EXPECT_EQ(pixel(10, 10), 0xff0000u);

    nav.pushScreen("test.green");
    advance(ScreenBoard::fadeMs / 2);
    const int halfway = red(pixel(10, 10));
    EXPECT_GT(halfway, 90);
    EXPECT_LT(halfway, 170);
    advance(ScreenBoard::fadeMs / 2 + runtime::Runtime::frameMs);
    EXPECT_LT(green(pixel(10, 10)), 20);  // black over the new screen
    advance(ScreenBoard::fadeMs + 20);
    EXPECT_EQ(pixel(10, 10), 0x00ff00u);

    // The skin image (a bar's fill) stands at its index size (95 x 47) at the centre.
    EXPECT_NE(pixel(160, 240), 0x00ff00u);
    EXPECT_NE(pixel(160 - 46, 240), 0x00ff00u);
    EXPECT_EQ(pixel(160 - 49, 240), 0x00ff00u);
    EXPECT_NE(pixel(160, 240 - 22), 0x00ff00u);
    EXPECT_EQ(pixel(160, 240 - 25), 0x00ff00u);

    nav.queueOverlay("test.overlay");
    const std::uint32_t dimmed = pixel(10, 10);
    EXPECT_NEAR(green(dimmed), 255 * (1 - 0.58), 3);
    EXPECT_EQ(pixel(160, 240), 0x0000ffu);
    nav.popOverlay();
    EXPECT_EQ(pixel(10, 10), 0x00ff00u);

    nav.popScreen();
    advance(2 * ScreenBoard::fadeMs + 40);
    EXPECT_EQ(pixel(10, 10), 0xff0000u);
}

}  // namespace
