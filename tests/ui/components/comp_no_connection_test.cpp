#include "ui/components/comp_no_connection.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/widgets/widget.h"
#include "platform/display/stage.h"
#include "support/fixture.h"
#include "ui/layouts/layouts.h"

namespace ui::components {
namespace {

class NoConnectionTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
    }
};

TEST_F(NoConnectionTest, TheBandIconAndMessageAreDrawnOnceAndShowAndHideOnlySwitchVisibility) {
    auto& banner = CompNoConnection::getInstance();
    const auto view = banner.getViewObject();
    EXPECT_FALSE(banner.isVisible());
    banner.show();
    ASSERT_EQ(view->numChildren(), 2u);  // the band (holding the icon) and the message
    const auto message = std::dynamic_pointer_cast<pellux::widgets::Widget>(view->children()[1]);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->initOptions->data["txt"],
              "No connection available at the moment. Check your internet connection.");
    EXPECT_EQ(message->getWidth(), 220);
    const double y = view->y;
    banner.hide();
    banner.show();
    EXPECT_TRUE(banner.isVisible());
    EXPECT_EQ(view->numChildren(), 2u);
    EXPECT_DOUBLE_EQ(view->y, y);
}

}  // namespace
}  // namespace ui::components
