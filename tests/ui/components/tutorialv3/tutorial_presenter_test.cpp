/*
 * Hands tutorial steps built in the tests to the presenter and checks what then stands in the HUD
 * manager's tutorial group. The fixture installs the skin image index and loads the layouts first;
 * a test then calls show() with a step and an end callback and reads the views back through
 * textView() and arrowView(). The arrow test also puts widgets on the stage and advances the
 * clock, because the loss of a widget is looked for after time has passed.
 */
#include "ui/components/tutorialv3/tutorial_presenter.h"

#include <gtest/gtest.h>

#include "game/hudmanager.h"
#include "game/widgetmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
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
    // Hiding has to do both: drop the view that the presenter returns and empty the group it stood
    // in.
    presenter.hide();
    EXPECT_FALSE(presenter.textView());
    EXPECT_TRUE(layer()->children().empty());
}

TEST_F(TutorialPresenterTest, AnArrowWithoutItsWidgetsIsLoggedAndTheTextStillShows) {
    TutorialPresenter presenter;
    game::tutorial::Step step;
    step.id = "map";
    step.text = game::tutorial::StepText{"", "Open the map.", "bottom_menu"};
    // This test creates no widget with either id, so the arrow has nothing to stand between; the
    // step must go on with its text alone.
    step.arrow = game::tutorial::StepArrow{"statusbar_stats", "menubar_map"};
    support::LogRecorder log;
    presenter.show(step, [] {});
    EXPECT_TRUE(log.has("tutorial arrow without its widgets: statusbar_stats -> menubar_map")) << log.take();
    EXPECT_TRUE(presenter.textView());
    EXPECT_FALSE(presenter.arrowView());
}

TEST_F(TutorialPresenterTest, TheArrowStandsInTheTutorialLayerAndLosingItsStartEndsTheStep) {
    const auto parent = platform::display::Group::create(&platform::display::Stage::getInstance().root());
    // The tutorialId in the data is what ties a widget to the ids in the step's arrow below; y
    // puts the two widgets 300 points apart.
    const auto widget = [&parent](const char* id, double y) {
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->parent = parent;
        options->data = {{"layout", {{"x", 0}, {"y", y}}}, {"tutorialId", id}};
        return pellux::widgets::Ui::createContainer(options);
    };
    const auto from = widget("statusbar_stats", -150);
    const auto to = widget("menubar_map", 150);
    ASSERT_TRUE(from && to);
    TutorialPresenter presenter;
    game::tutorial::Step step;
    step.id = "map";
    step.arrow = game::tutorial::StepArrow{"statusbar_stats", "menubar_map"};
    int ended = 0;
    presenter.show(step, [&ended] { ++ended; });
    const auto arrow = presenter.arrowView();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), layer().get());
    // Both origins are taken in content coordinates, as the widget and the arrow hang in different
    // parents.
    const auto start = from->localToContent({0, 0});
    const auto placed = arrow->localToContent({0, 0});
    EXPECT_NEAR(placed.x, start.x, 1e-6);
    EXPECT_NEAR(placed.y, start.y, 1e-6);

    auto& runtime = platform::runtime::Runtime::getInstance();
    runtime.advance(200);
    EXPECT_EQ(ended, 0);
    // Up to here both ends existed and the step had to stay open; with the start gone, the
    // callback must run, and just once.
    from->removeSelf();
    runtime.advance(200);
    EXPECT_EQ(ended, 1);
    presenter.hide();
    EXPECT_FALSE(presenter.arrowView());
}

}  // namespace
}  // namespace ui::components::tutorialv3
