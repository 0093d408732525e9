#include "ui/components/tutorialv3/tutorial_presenter.h"

#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "platform/display/stage.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/layouts/layouts.h"

namespace ui::components::tutorialv3 {
namespace {

class TutorialPresenterTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        game::WidgetManager::getInstance();
    }
    static const platform::display::GroupPtr& layer() { return game::HudManager::getInstance().getTutorialGroup(); }
};

TEST_F(TutorialPresenterTest, ShowsTheTextInTheTutorialLayerAndHidesIt) {
    TutorialPresenter presenter;
    game::tutorial::Step step;
    step.id = "welcome";
    step.text = game::tutorial::StepText{"good", "Welcome!", ""};
    presenter.show(step, [] {});
    const auto text = presenter.textView();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->parent(), layer().get());
    presenter.hide();
    EXPECT_FALSE(presenter.textView());
    EXPECT_TRUE(layer()->children().empty());
}

TEST_F(TutorialPresenterTest, AnArrowWithoutItsWidgetsIsLoggedAndTheTextStillShows) {
    TutorialPresenter presenter;
    game::tutorial::Step step;
    step.id = "map";
    step.text = game::tutorial::StepText{"", "Open the map.", "bottom_menu"};
    step.arrow = game::tutorial::StepArrow{"statusbar_stats", "menubar_map"};
    support::LogRecorder log;
    presenter.show(step, [] {});
    EXPECT_TRUE(log.has("tutorial arrow without its widgets: statusbar_stats -> menubar_map")) << log.take();
    EXPECT_TRUE(presenter.textView());
    EXPECT_FALSE(presenter.arrowView());
}

}  // namespace
}  // namespace ui::components::tutorialv3
