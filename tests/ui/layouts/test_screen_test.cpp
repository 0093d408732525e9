// A screen of the toolkit's widgets on the Kestrune tables, drawn headless and touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <unistd.h>

#include "pellux-ui-lib/renderer/rectrenderer.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/container.h"
#include "pellux-ui-lib/widgets/label.h"
#include "pellux-ui-lib/widgets/labelshadower.h"
#include "platform/display/stage.h"
#include "platform/headless/headless_device.h"
#include "platform/input/input.h"
#include "support/fixture.h"
#include "support/png.h"
#include "ui/layouts/ks_fonts.h"
#include "ui/layouts/ks_styles.h"
#include "ui/layouts/layouts.h"

namespace ui::layouts {
namespace {

using namespace pellux::widgets;

// Bundles data and parent for the create functions; a null parent leaves the widget unattached, as
// for the root container, which SetUp inserts into the stage itself.
OptionsPtr options(Value data, GroupPtr parent = nullptr) {
    auto result = std::make_shared<WidgetOptions>();
    result->data = std::move(data);
    result->parent = std::move(parent);
    return result;
}

// Builds one small screen for both tests: a blue container on the stage, holding a red panel, a
// headline and a button, with a caption inside the panel. One test renders it to a picture, the
// other touches it and reads the recorded events.
class TestScreenTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        // Fonts, styles and layouts load before any widget is created, because the widgets below
        // name their layouts and a style by key.
        loadKsFonts();
        loadKsStyles();
        loadLayouts();
        auto screenOptions = options({{"layout", "default.center"},
                                      {"color", {{"r", 0}, {"g", 0}, {"b", 96}, {"a", 255}}}});
        screenOptions->renderer = &pellux::renderer::rectrenderer;
        screen = createContainer(screenOptions);
        // The container has no parent, so it is put on the stage by hand; the other widgets reach
        // the stage through it.
        platform::display::Stage::getInstance().root().insert(screen);
        auto panelOptions = options({{"layout", "default.fullScreen"},
                                     {"color", {{"r", 200}, {"g", 0}, {"b", 0}, {"a", 255}}}}, screen);
        panelOptions->renderer = &pellux::renderer::rectrenderer;
        panel = createContainer(panelOptions);
        headline = createLabel(options({{"layout", "default.topCenter"}, {"txt", "Kestrune"}, {"style", "defaultLargeBold"}},
                                       screen));
        // The caption's parent is the panel, so it is drawn over red and not over the blue screen;
        // the render test compares it with the panel's colour for that reason.
        caption = CreateShadowedLabel(options({{"layout", "default.centerPoint"}, {"txt", "Arena"}}, panel));
        auto buttonOptions = options({{"layout", "default.bottomCenter"}, {"img", "assets/gfx/test/fight_button.png"},
                                      {"eventid", "fight"}, {"ret", true}}, screen);
        // The callback and the event listener write to the same vector, so a test can check how
        // the two interleave. The "cb:" prefix tells them apart.
        buttonOptions->cb = [this](WidgetOptions& opts) { events.push_back("cb:" + opts.data["eventid"].get<std::string>()); };
        button = pellux::widgets::Buttons::getInstance().createBtn(buttonOptions);
        UiEvents::getInstance().addListener(UiEvents::makeListener([this](const UiEvent& event) {
            events.push_back(event.type + ":" + event.source->eventid.get<std::string>());
        }));
    }
    void TearDown() override {
        // Removing a path that does not exist is no error, which matters for the touch test, as it
        // writes no picture.
        std::filesystem::remove(file);
        support::GameTest::TearDown();
    }
    static std::uint32_t pixel(const support::Picture& s, double x, double y) {
        return s.pixel(static_cast<int>(x), static_cast<int>(y));
    }
    // Whether a pixel of the content box (one pixel per unit) differs from `background`.
    static bool drawnIn(const support::Picture& s, const Value& quad, std::uint32_t background) {
        // A quad is a centre with half extents: x 160 and dx 40 scan columns 120 to 199. Clamping
        // to the picture keeps the pixel reads in range for widgets that touch a screen edge.
        const double x0 = std::max(0.0, quad["x"].get<double>() - quad["dx"].get<double>());
        const double y0 = std::max(0.0, quad["y"].get<double>() - quad["dy"].get<double>());
        const double x1 = std::min<double>(s.width(), quad["x"].get<double>() + quad["dx"].get<double>());
        const double y1 = std::min<double>(s.height(), quad["y"].get<double>() + quad["dy"].get<double>());
        for (double x = x0; x < x1; ++x)
            for (double y = y0; y < y1; ++y)
                if (pixel(s, x, y) != background) return true;
        // Also reached when the clamped range is empty, so a widget placed wholly outside the
        // picture counts as not drawn.
        return false;
    }

    WidgetPtr screen, panel, headline;
    ShadowedLabelPtr caption;
    ButtonPtr button;
    std::vector<std::string> events;
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's picture.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("test_screen_" + std::to_string(::getpid()) + ".png");
};

TEST_F(TestScreenTest, RendersWhereTheLayoutTablePlacesTheWidgets) {
    // The top-centre headline touches the screen's top edge, the button its bottom edge.
    EXPECT_NEAR(headline->localToContent({0, 0}).y - *headline->getHeight() / 2, 0, 1e-9);
    // The widget's local origin is its centre, so half the height is added to reach the bottom
    // edge.
    EXPECT_NEAR(button->localToContent({0, 0}).y + *button->getHeight() / 2, 480, 1e-9);
    EXPECT_NEAR(button->localToContent({0, 0}).x, 160, 1e-9);

    auto device = platform::headless::HeadlessDevice::create();
    ASSERT_NE(device, nullptr);
    device->drawing().beginFrame({0, 0, 0, 1});
    platform::display::Stage::getInstance().render(device->drawing());
    // The picture is saved while the frame is still open, after the stage has drawn into it and
    // before endFrame.
    ASSERT_TRUE(device->drawing().savePng(file.string()));
    device->drawing().endFrame();
    const support::Picture s = support::readPng(file.string());
    ASSERT_FALSE(s.empty());

    const std::uint32_t background = 0x000060;  // 96 / 255 cut to 0.376, drawn as 0x5f or 0x60
    EXPECT_NEAR(pixel(s, 5, 5), background, 1);
    // The panel spans y 115 to 365 around 240, so y 130 lies inside it but well above the caption.
    // Colours are compared as one packed number: a tolerance of 0x10000 is one step of red.
    EXPECT_NEAR(pixel(s, 160, 130), 0xc80000, 0x10000);  // the 250 x 250 panel at the centre
    // Each widget is compared with a sampled pixel of what lies behind it, not with a constant, so
    // rounding of the background colour cannot pass for a drawn widget.
    EXPECT_TRUE(drawnIn(s, headline->getContentQuad(), pixel(s, 5, 5)));
    EXPECT_TRUE(drawnIn(s, caption->front->getContentQuad(), pixel(s, 160, 130)));
    EXPECT_TRUE(drawnIn(s, button->getContentQuad(), pixel(s, 5, 5))) << button->getContentQuad();  // missing art
}

TEST_F(TestScreenTest, ATouchOnTheButtonFiresItsCallbackAndUiEvents) {
    auto& input = platform::input::Input::getInstance();
    const auto centre = button->localToContent({0, 0});
    input.touch(1, platform::display::TouchPhase::began, centre.x, centre.y);
    // The finger lifts two units beside where it went down, still on the button, and this must
    // count as a press.
    input.touch(1, platform::display::TouchPhase::ended, centre.x + 2, centre.y);
    // The order is part of the check: the callback runs after pressBegan but before the listeners
    // hear of pressed, and none closes the sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"pressBegan:fight", "cb:fight", "pressed:fight", "none:fight"}));
    events.clear();
    // A second touch id, on a spot covered by the blue container alone, must reach neither the
    // callback nor the listener.
    input.touch(2, platform::display::TouchPhase::began, 5, 5);  // the background
    input.touch(2, platform::display::TouchPhase::ended, 5, 5);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ui::layouts
