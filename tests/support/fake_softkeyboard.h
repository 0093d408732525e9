// The soft-keyboard extension for tests: it records its calls and the values of the edit box it
// was asked to show, in the extension's order, and calls the global callbacks as the native side
// does when the player presses done or the clipboard answers.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/extensions.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/softkeyboard.h"
#include "qvlib/value.h"

namespace support {

class FakeSoftKeyboard : public qvlib::native::SoftKeyboard, public platform::native::ExtensionModule {
public:
    struct EditBox {
        int c4 = 0, c3 = 0, c2 = 0, c1 = 0;
        bool multiLine = false;
        double height = 0, width = 0, y = 0, x = 0, fontSize = 0;
        std::string text;
    };

    std::vector<std::string> calls;
    std::vector<std::string> filter;
    EditBox shown;
    // The eleven values of the latest showEditText, in the order they came.
    Value shownValues;
    std::string text;

    // Registers a new fake as the "softkeyboard" extension.
    static std::shared_ptr<FakeSoftKeyboard> install() {
        auto keyboard = std::make_shared<FakeSoftKeyboard>();
        platform::native::Extensions::getInstance().add("softkeyboard", keyboard);
        return keyboard;
    }

    // The player pressed the keyboard's done key with `done` in the edit box.
    static void pressDone(const std::string& done) {
        qvlib::native::GlobalCallbacks::getInstance().call("onDonePressed", Value::array({done}));
    }
    // The clipboard answered, with a text or without one.
    static void answerClipboard(const std::optional<std::string>& clipboard) {
        qvlib::native::GlobalCallbacks::getInstance().call(
            "askOnClipboardResult", clipboard ? Value::array({*clipboard}) : Value::array());
    }

    bool isFrameworkAvailable() override { return true; }
    void setInputFilter(const std::vector<std::string>& characters) override {
        filter = characters;
        calls.push_back("setInputFilter");
    }
    void showEditText(int c4, int c3, int c2, int c1, bool multiLine, double height, double width, double y, double x,
                      double fontSize, const std::string& initial) override {
        shown = {c4, c3, c2, c1, multiLine, height, width, y, x, fontSize, initial};
        shownValues = Value::array({c4, c3, c2, c1, multiLine, height, width, y, x, fontSize, initial});
        calls.push_back("showEditText");
    }
    void hideEditText() override { calls.push_back("hideEditText"); }
    void showKeyboard(const std::string& with) override { calls.push_back("showKeyboard " + with); }
    void hideKeyboard() override { calls.push_back("hideKeyboard"); }
    void pushToClipboard(const std::string& pushed) override { calls.push_back("pushToClipboard " + pushed); }
    void getFromClipboard() override { calls.push_back("getFromClipboard"); }
    std::string getText() override { return text; }
    bool getDonePressed() override { return false; }
};

}  // namespace support
