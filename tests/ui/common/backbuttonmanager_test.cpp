/*
 * Drives BackButtonManager with key events sent through Input and checks which handler runs,
 * whether the key is consumed and when the app is asked to leave. Handlers form a stack: the
 * release of the back key runs the top one and leaves it in place, and with an empty stack the key
 * leads to the exit. Leaving is recognised by a log line of the lifecycle manager, so the fixture
 * creates that manager first. The tests on platforms and build kinds reset the whole process state
 * for each case.
 */
#include "ui/common/backbuttonmanager.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

#include "game/lifecyclemanager.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace {

using platform::input::Input;
using platform::input::KeyEvent;
using ui::common::BackButtonManager;

class BackButtonTest : public support::GameTest {
protected:
    // As at start-up, the lifecycle is there to take the exit.
    void SetUp() override {
        GameTest::SetUp();
        game::LifecycleManager::getInstance();
    }
    BackButtonManager& back() { return BackButtonManager::getInstance(); }
    // Sends the key's press and release; true when both were consumed.
    static bool press(const std::string& key) {
        const bool down = Input::getInstance().key({"down", key});
        const bool up = Input::getInstance().key({"up", key});
        // Both halves of a press must be treated alike; a key consumed on one half alone fails
        // here.
        EXPECT_EQ(down, up) << key;
        return down && up;
    }
    // Whether `fn` moves the lifecycle to the exit state (its log line names the move).
    static bool asksToLeave(const std::function<void()>& fn) {
        // The recorder lives for this call alone, so an exit logged earlier does not count.
        support::LogRecorder recorder;
        fn();
        return recorder.has("-> EXIT");
    }
};

TEST_F(BackButtonTest, TheKeyRunsTheTopHandlerAndAsksToLeaveWithNone) {
    std::vector<int> calls;
    back().pushCustomFn([&] { calls.push_back(1); });
    back().pushCustomFn([&] { calls.push_back(2); });
    back().pushCustomFn(nullptr);  // not a function: nothing is pushed
    EXPECT_EQ(back().size(), 2u);
    EXPECT_TRUE(press("back"));
    back().popFn();
    EXPECT_TRUE(press("back"));
    // The second handler ran while it was on top, and the first after the pop, giving 2, 1.
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    back().clear();
    back().popFn();  // on an empty stack: nothing
    back().pushNopFn();
    // A handler that does nothing still counts as a handler: it keeps the key from reaching the
    // exit, which the same press does reach once the stack is cleared.
    EXPECT_FALSE(asksToLeave([] { press("back"); }));
    back().clear();
    EXPECT_TRUE(asksToLeave([] { press("back"); }));
}

TEST_F(BackButtonTest, APressRunsNothingButIsConsumed) {
    int calls = 0;
    back().pushCustomFn([&] { ++calls; });
    // Just the press, without a release, so the handler must not have run yet.
    EXPECT_TRUE(Input::getInstance().key({"down", "back"}));
    EXPECT_EQ(calls, 0);
}

TEST_F(BackButtonTest, IgnoreModeOnlyAnnouncesTheKey) {
    int handled = 0;
    int announced = 0;
    back().pushCustomFn([&] { ++handled; });
    qvlib::EventListener listener;
    listener.setHandler("backButtonPressedHandler", [&](qvlib::EventDispatcher&, const Value&) { ++announced; });
    // The handler is set before the subscription, under the event's name with "Handler" added.
    listener.subscribeTo(back(), "backButtonPressed");
    back().setBackButtonIgnoreStatus(true);
    press("back");
    EXPECT_EQ(handled, 0);
    // One announcement for the press and release together, not one for each.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(back().size(), 1u);
}

TEST_F(BackButtonTest, AButtonCheckerThatRefusesBackGivesTheExitHandler) {
    back().pushNopFn();
    back().setHWButtonCheckerFn([](const std::string& name) { return name != "back"; });
    // The stack holds a handler that does nothing, yet the refused button must give the one that
    // exits. The second pair of brackets calls the returned function.
    EXPECT_TRUE(asksToLeave([this] { back().getCurrentBackFn()(); }));
}

TEST_F(BackButtonTest, TheSimulatorAlsoTakesTheLetterB) {
    struct Case {
        const char* platform;
        const char* key;
        bool consumed;
    };
    const Case cases[] = {{"Desktop", "b", true}, {"Desktop", "c", false}, {"Android", "b", false},
                          {"Android", "back", true}, {"Windows Phone", "back", true}};
    for (const Case& c : cases) {
        support::resetProcessState();
        // Set on the fresh runtime before back() is next used, so the new manager finds this
        // platform from its first call.
        platform::runtime::Runtime::getInstance().system().platformName = c.platform;
        back().pushNopFn();
        // The release alone is sent, as that is the half that runs the handler.
        EXPECT_EQ(Input::getInstance().key({"up", c.key}), c.consumed) << c.platform << " " << c.key;
    }
}

TEST_F(BackButtonTest, EscapeAndBackspaceAreTheBackKeyOnTheDesktopInEveryBuildKind) {
    struct Case {
        const char* environment;  // "device": a release build without --platform
        SDL_Keycode key;
        bool fieldFocused;
        bool runsHandler;
    };
    // A focused text field keeps Backspace for itself, so the key is neither consumed nor handled.
    // Escape stays the back key even then, and the environment makes no difference.
    const Case cases[] = {
        {"device", SDLK_ESCAPE, false, true},     {"device", SDLK_BACKSPACE, false, true},
        {"simulator", SDLK_ESCAPE, false, true},  {"simulator", SDLK_BACKSPACE, false, true},
        {"device", SDLK_BACKSPACE, true, false},  {"simulator", SDLK_BACKSPACE, true, false},
        {"device", SDLK_ESCAPE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + SDL_GetKeyName(c.key) + (c.fieldFocused ? " in a field" : ""));
        support::resetProcessState();
        auto& system = platform::runtime::Runtime::getInstance().system();
        system.platformName = "Desktop";
        system.environment = c.environment;
        int calls = 0;
        back().pushCustomFn([&] { ++calls; });
        const auto field = platform::native::TextFields::getInstance().create(0, 0, 100, 20);
        if (c.fieldFocused) platform::native::TextFields::getInstance().setFocus(field.get());
        // The name comes from the SDL key code, so the translation from Escape and Backspace is
        // tested along with the handling.
        const std::string name = platform::input::keyNameForSdlKey(c.key);
        EXPECT_EQ(press(name), c.runsHandler) << name;
        // A full press is sent, so a count of 1 also shows that the handler does not run on both
        // halves.
        EXPECT_EQ(calls, c.runsHandler ? 1 : 0);
    }
}

TEST_F(BackButtonTest, OnIPhoneNoKeyIsWatched) {
    // Changed before anything is pushed, so the manager is used under this platform from the start
    // of the test.
    platform::runtime::Runtime::getInstance().system().platformName = "iPhone OS";
    back().pushNopFn();
    EXPECT_FALSE(Input::getInstance().key({"up", "back"}));
    // Even with no key watched, the current back function must be callable and must not lead to
    // the exit.
    EXPECT_FALSE(asksToLeave([this] { back().getCurrentBackFn()(); }));
}

}  // namespace
