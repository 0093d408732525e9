/*
 * Sends a throwing callback through DebugErrorPopup and checks where the error ends up: with the
 * caller, in the log or in a popup. Environment and debug flag decide this, so each test sets both
 * through on() and then calls init() before it relies on the error being handled.
 */
#include "pellux-ui-lib/common/debugerrorpopup.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace pellux::common {
namespace {

class DebugErrorPopupTest : public support::GameTest {
protected:
    // The error handling of a fresh process on the given environment.
    static DebugErrorPopup& on(const char* environment, bool debug) {
        platform::runtime::Runtime::getInstance().system().environment = environment;
        auto& popup = DebugErrorPopup::getInstance();
        // Deliberately leaves init() to the test, since the last one needs the state before it.
        popup.setDebug(debug);
        return popup;
    }
    static void fail() { throw std::runtime_error("the callback broke"); }
};

TEST_F(DebugErrorPopupTest, AReleaseBuildLetsTheErrorGoOnToTheCaller) {
    auto& saveCall = on("device", false);
    EXPECT_TRUE(saveCall.init());
    // init() succeeds in a release build too, but saveCall then lets the exception through and
    // shows no popup.
    EXPECT_THROW(saveCall.saveCall(fail), std::runtime_error);
    EXPECT_FALSE(saveCall.popup());
}

TEST_F(DebugErrorPopupTest, OnTheSimulatorTheErrorIsLoggedInThreeLines) {
    support::LogRecorder log;
    auto& saveCall = on("simulator", true);
    saveCall.init();
    EXPECT_NO_THROW(saveCall.saveCall(fail)) << "the caller goes on";
    EXPECT_TRUE(log.has(DebugErrorPopup::logHeader));
    EXPECT_TRUE(log.has("the callback broke"));
    EXPECT_FALSE(saveCall.popup()) << "no popup on the simulator";
}

TEST_F(DebugErrorPopupTest, OnADeviceTheNewestErrorsPopupReplacesTheLastAndItsExitQuits) {
    support::LogRecorder log;
    auto& saveCall = on("device", true);
    saveCall.init();
    saveCall.saveCall(fail);
    // Kept in its own variable so that its parent can still be checked once the second error has
    // replaced it.
    const auto first = saveCall.popup();
    ASSERT_TRUE(first);
    saveCall.saveCall(fail);
    const auto second = saveCall.popup();
    ASSERT_TRUE(second);
    EXPECT_FALSE(first->parent()) << "at most one popup";
    EXPECT_TRUE(log.has("the callback broke"));

    // A touch that ends on the exit button quits; one that ends beside it does not.
    auto& runtime = platform::runtime::Runtime::getInstance();
    // Relies on the popup's layout: the exit button is its last child, and the button's first
    // child is the face that takes touches.
    const auto button = std::dynamic_pointer_cast<platform::display::Group>(second->children().back());
    ASSERT_TRUE(button);
    const auto face = button->children().front();
    // Both touches go to the same face, so only the coordinates decide. The miss comes first,
    // because a quit requested earlier would hide whether it had any effect.
    for (const auto& [x, y, quits] : {std::tuple{150.0, 300.0, false}, std::tuple{260.0, 370.0, true}}) {
        platform::display::TouchEvent touch;
        touch.phase = platform::display::TouchPhase::ended;
        touch.x = x;
        touch.y = y;
        touch.target = face;
        face->dispatchTouch(touch);
        EXPECT_EQ(runtime.quitRequested(), quits) << x << "," << y;
    }
}

TEST_F(DebugErrorPopupTest, UntilInitDefinesItTheToolkitCallsDirectly) {
    on("simulator", true);
    EXPECT_THROW(callThroughSaveCall(fail), std::runtime_error);
    // Nothing but this call changes between the two checks: the same error first escapes and is
    // then swallowed.
    DebugErrorPopup::getInstance().init();
    EXPECT_NO_THROW(callThroughSaveCall(fail));
}

}  // namespace
}  // namespace pellux::common
