#include "qvlib/widgets/nativeandroidinput.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/debuglogger.h"
#include "qvlib/widgets/widgets.h"
#include "support/fake_softkeyboard.h"
#include "support/fixture.h"
#include "support/log_recorder.h"

namespace qvlib::widgets {
namespace {

using support::FakeSoftKeyboard;

// An Android device of 640 x 960 pixels: content scale 0.5 on both axes, the screen's corner at
// the content origin.
class NativeAndroidInputTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        auto& system = platform::runtime::Runtime::getInstance().system();
        system.platformName = "Android";
        platform::display::Stage::resetForTests();
        platform::display::Stage::getInstance().setScreenSize(640, 960);
        keyboard = FakeSoftKeyboard::install();
    }

    std::shared_ptr<FakeSoftKeyboard> keyboard;
};

// Records the events of the inputs it listens to.
class Events : public EventListener {
public:
    Events() {
        for (const char* name : {"userFinished", "clipboardResult"})
            setHandler(std::string(name) + "Handler", [this, name](EventDispatcher&, const Value& data) {
                heard.push_back(std::string(name) + " " + data.get<std::string>());
            });
    }
    void listen(NativeAndroidInput& input) {
        subscribeTo(input, "userFinished");
        subscribeTo(input, "clipboardResult");
    }
    std::vector<std::string> heard;
};

TEST_F(NativeAndroidInputTest, ShowEditTextTakesTheValuesInReverseOrderInDevicePixels) {
    struct Case {
        const char* name;
        int screenWidth;
        Value multiLine;
        Value colours;  // c1..c4, or null for none
        Value expected;
    };
    const Case cases[] = {
        {"origin at the corner", 640, true, Value::array({0, 10, 20, 30}),
         Value::array({30, 20, 10, 0, true, 60, 200, 40, 20, 22, "Kor"})},
        {"left edge at -20", 720, false, Value::array({0, 10, 20, 30}),
         Value::array({30, 20, 10, 0, false, 60, 200, 40, 60, 22, "Kor"})},
        {"1 is not true, colours 255", 640, 1, Value(), Value::array({255, 255, 255, 255, false, 60, 200, 40, 20, 22, "Kor"})},
    };
    for (const Case& c : cases) {
        platform::display::Stage::getInstance().setScreenSize(c.screenWidth, 960);
        const auto input = newNativeAndroidInput();
        const Value& colours = c.colours;
        const auto colour = [&](std::size_t i) { return colours.is_array() ? colours[i] : Value(); };
        input->showInput("Kor", 11, 10, 20, 100, 30, colour(0), colour(1), colour(2), colour(3), c.multiLine);
        EXPECT_EQ(keyboard->shownValues, c.expected) << c.name;
    }
}

TEST_F(NativeAndroidInputTest, AbsentValuesTakeTheirDefaults) {
    const auto input = NativeAndroidInput::create();
    input->showInput(Value());
    // x, y 0 at the origin; 100 × 100; size 12; all in pixels at content scale 0.5.
    EXPECT_EQ(keyboard->shownValues, Value::array({255, 255, 255, 255, false, 200, 200, 0, 0, 24, ""}));
}

TEST_F(NativeAndroidInputTest, CallsReachTheExtensionWithTheShownText) {
    const auto input = NativeAndroidInput::create();
    input->setInputFilter("abä");
    EXPECT_EQ(keyboard->filter, (std::vector<std::string>{"a", "b", "ä"}));
    input->showInput("Ko");
    input->showKeyboard();
    input->pushToClipboard("clip");
    input->getFromClipboard();
    input->hideKeyboard();
    input->destroyInput();
    input->destroy();
    input->showKeyboard();  // the text is forgotten
    EXPECT_EQ(keyboard->calls,
              (std::vector<std::string>{"setInputFilter", "showEditText", "showKeyboard Ko", "pushToClipboard clip",
                                        "getFromClipboard", "hideKeyboard", "hideEditText", "hideKeyboard",
                                        "hideEditText", "showKeyboard "}));
    keyboard->text = "typed";
    EXPECT_EQ(input->getText(), "typed");
}

TEST_F(NativeAndroidInputTest, TheCallbacksSpeakToTheNewestLiveInputOnly) {
    support::LogRecorder log;
    Events events;
    auto first = NativeAndroidInput::create();
    events.listen(*first);
    FakeSoftKeyboard::pressDone("Kor");
    FakeSoftKeyboard::answerClipboard(std::nullopt);
    EXPECT_EQ(events.heard, (std::vector<std::string>{"userFinished Kor", "clipboardResult "}));
    EXPECT_TRUE(log.has("emitting user finished: Kor"));
    EXPECT_TRUE(log.has("emitting clipboard result: "));

    const auto second = NativeAndroidInput::create();
    events.listen(*second);
    events.heard.clear();
    FakeSoftKeyboard::answerClipboard("pasted");
    EXPECT_EQ(events.heard, (std::vector<std::string>{"clipboardResult pasted"}));  // from the second only

    events.heard.clear();
    auto third = NativeAndroidInput::create();
    events.listen(*third);
    third.reset();  // held weakly: a destroyed input receives nothing
    FakeSoftKeyboard::pressDone("late");
    EXPECT_TRUE(events.heard.empty());
}

TEST_F(NativeAndroidInputTest, WithoutTheExtensionTheSubstituteWritesItsDebugLines) {
    qvlib::logging::DebugLogger::getInstance().setDebugBuild(true);  // the lines are debug lines
    platform::native::Extensions::resetForTests();
    qvlib::native::resetForTests();
    support::LogRecorder log;
    const auto input = NativeAndroidInput::create();
    input->setInputFilter("a");
    input->showInput("Ko");
    input->pushToClipboard("clip");
    input->destroyInput();
    EXPECT_EQ(input->getText(), "");
    for (const char* line : {"set InputFilter not possible", "show input text not possible",
                             "push clip to clipboard not possible", "hide input text not possible",
                             "get text not possible"})
        EXPECT_TRUE(log.has(line)) << line;
}

}  // namespace
}  // namespace qvlib::widgets
