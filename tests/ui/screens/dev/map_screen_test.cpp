/*
 * Checks that the map screen keeps multitouch on from enter() to exit(), and that its tiles are
 * made as the runtime clock runs.
 */
#include "ui/screens/dev/map_screen.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::screens::dev {
namespace {

class MapScreenTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
    }
};

TEST_F(MapScreenTest, MultitouchIsOnWhileTheMapIsShownAndTheTilesLoadInTheBackground) {
    const auto screen = MapScreen::create();
    ASSERT_TRUE(screen->map());
    auto& input = platform::input::Input::getInstance();
    // Multitouch is shared input state: creating the screen must leave it off, and only entering
    // may turn it on.
    EXPECT_FALSE(input.multitouch());
    screen->enter();
    EXPECT_TRUE(input.multitouch());
    // Tiles are made over time, so every column and row is checked after 200 ms have run.
    platform::runtime::Runtime::getInstance().advance(200);
    for (int column = 0; column < MapScreen::tilesPerSide; ++column) {
        for (int row = 0; row < MapScreen::tilesPerSide; ++row) EXPECT_TRUE(screen->map()->tileMade(column, row));
    }
    screen->exit();
    EXPECT_FALSE(input.multitouch());
}

}  // namespace
}  // namespace ui::screens::dev
