/*
 * Follows a view through building, showing, hiding and closing. Assets are built once, by
 * initAssets or by show, and the layout reads the theme again when the orientation changes. A tap
 * on the exit button emits closeView at once, and a short delay later the view drops its children,
 * so listeners still find the view complete. Alerts live in the shared Popup stack, and the view
 * keeps a reference to its current one.
 */
#include "qvlib/display/defaultview.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/runtime/runtime.h"
#include "qvlib/display/popup.h"
#include "support/fixture.h"

namespace {

using platform::runtime::Runtime;
using qvlib::display::DefaultView;

class DefaultViewTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        view = std::make_unique<DefaultView>();
        listener.setHandler("closeViewHandler", [this](qvlib::EventDispatcher&, const Value& data) {
            // closeView carries an empty object, which is not the same as the null that an event
            // without data delivers.
            EXPECT_EQ(data, Value::object());
            // Counts the children during the event, the one moment that shows whether the view was
            // still full.
            childrenAtClose = view->getViewObject()->numChildren();
        });
        listener.subscribeTo(*view, "closeView");
    }
    void TearDown() override {
        // The view goes first, while what the base fixture set up still stands.
        view.reset();
        GameTest::TearDown();
    }

    std::unique_ptr<DefaultView> view;
    qvlib::EventListener listener;
    std::optional<std::size_t> childrenAtClose;
};

TEST_F(DefaultViewTest, BuildsOnceAndLaysOutTitleAndExitButton) {
    view->initAssets("Settings");
    // The second call must change nothing: the title stays Settings and the children stay at
    // three.
    view->initAssets("Again");
    const auto& group = *view->getViewObject();
    EXPECT_EQ(group.numChildren(), 3u);  // dimming, title, exit button
    EXPECT_EQ(view->screentitle->text(), "Settings");
    EXPECT_NEAR(view->screentitle->contentBounds().xMin, 12, 1e-9);
    EXPECT_NEAR(view->screentitle->contentBounds().yMin, 12, 1e-9);
    EXPECT_EQ(view->exitbutton->text(), "Exit");
    EXPECT_EQ(view->exitbutton->view()->x, 75);
    EXPECT_EQ(view->exitbutton->view()->y, 430);
    EXPECT_EQ(view->bgimage, nullptr);
}

TEST_F(DefaultViewTest, AShownViewFollowsOrientationChangesAndAHiddenOneDoesNot) {
    view->show();
    EXPECT_TRUE(view->getViewObject()->isVisible);
    EXPECT_EQ(view->getViewObject()->x, 0);
    // A new theme does not move the button by itself; the orientation event that follows applies
    // it.
    view->setTheme({{"exitbutton", {{"x", 100}, {"y", 50}, {"title", "Exit"}}}});
    Runtime::getInstance().dispatchOrientation("portraitUpsideDown");
    EXPECT_EQ(view->exitbutton->view()->x, 100);
    view->hide();
    // Hiding moves the group far off the stage.
    EXPECT_EQ(view->getViewObject()->x, -5000);
    view->setTheme({{"exitbutton", {{"x", 200}, {"y", 50}, {"title", "Exit"}}}});
    Runtime::getInstance().dispatchOrientation("portrait");
    // Still the value from before: the hidden view ignored the event, although the theme already
    // says 200.
    EXPECT_EQ(view->exitbutton->view()->x, 100);
}

TEST_F(DefaultViewTest, OneAlertAtATime) {
    view->show();
    auto first = view->showPopup("One", "first", Value::array({"OK"}));
    // A second alert takes the place of the first, so the stack holds one entry and not two.
    auto second = view->showPopup("Two", "second", Value::array({"OK"}), 5000);
    EXPECT_NE(first, second);
    EXPECT_EQ(view->getCurrentPopup(), second);
    EXPECT_EQ(qvlib::display::Popup::getInstance().stack().size(), 1u);
    Runtime::getInstance().advance(150);
    // The replaced alert must not get built later either, so time passes before the check.
    EXPECT_FALSE(first->built());
    view->hidePopup();
    EXPECT_EQ(view->getCurrentPopup(), nullptr);
    EXPECT_TRUE(qvlib::display::Popup::getInstance().stack().empty());
}

TEST_F(DefaultViewTest, TheExitButtonReportsCloseViewBeforeTheViewEmpties) {
    view->show();
    Runtime::getInstance().setActivityIndicator(true);
    const auto box = view->exitbutton->view()->contentBounds();
    auto& input = platform::input::Input::getInstance();
    // Began and ended with the same touch id at the middle of the button make one tap.
    input.touch(1, platform::display::TouchPhase::began, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    input.touch(1, platform::display::TouchPhase::ended, (box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    // The optional is empty until the handler runs, so this also proves that the event came.
    EXPECT_EQ(childrenAtClose, 3u);
    // Shown between the event and the emptying, to see what the emptying does to an open alert.
    view->showPopup("Still", "up", Value::array({"OK"}));
    Runtime::getInstance().advance(5);
    // After 5 ms the assets are still there, and after 15 ms they are gone, so the emptying is a
    // delayed step.
    EXPECT_TRUE(view->areAssetsInitialized());
    Runtime::getInstance().advance(10);
    EXPECT_FALSE(view->areAssetsInitialized());
    EXPECT_EQ(view->getViewObject()->numChildren(), 0u);
    EXPECT_FALSE(Runtime::getInstance().activityIndicatorShown());
    // The view lets go of its reference without closing the alert.
    EXPECT_EQ(view->getCurrentPopup(), nullptr);
    EXPECT_NE(qvlib::display::Popup::getInstance().current(), nullptr);  // the alert stays up
}

}  // namespace
