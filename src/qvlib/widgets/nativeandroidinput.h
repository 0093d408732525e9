// The Android input widget: the soft-keyboard extension's edit box behind one event dispatcher.
// Its events "userFinished" (the keyboard's done key) and "clipboardResult" (the clipboard's
// text, "" when none came), each with the text as data, come in through the global callbacks
// "onDonePressed" and "askOnClipboardResult", which always speak to the newest object and hold it
// weakly: a destroyed object receives nothing.
#pragma once

#include <memory>
#include <string>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::widgets {

class NativeAndroidInput : public EventDispatcher {
public:
    // Defines both global callbacks anew for the new object.
    static std::shared_ptr<NativeAndroidInput> create();

    // Hands the characters of `characters`, one text per character, to the edit box.
    void setInputFilter(const std::string& characters);
    // Shows the edit box. The box and the font size are content units, handed on in device pixels
    // from the screen's top-left corner; absent (null) values count as x and y 0, width and height
    // 100, font size 12 and 255 for each colour value; multi-line only when given exactly as true.
    void showInput(const Value& text, const Value& fontSize = {}, const Value& x = {}, const Value& y = {},
                   const Value& width = {}, const Value& height = {}, const Value& c1 = {}, const Value& c2 = {},
                   const Value& c3 = {}, const Value& c4 = {}, const Value& multiLine = {});
    std::string getText();
    // With the text last given to showInput.
    void showKeyboard();
    void hideKeyboard();
    // Hides the edit box.
    void destroyInput();
    void pushToClipboard(const std::string& text);
    // The text arrives later as "clipboardResult".
    void getFromClipboard();
    // Forgets the text, then closes the keyboard and the edit box.
    void destroy();

private:
    NativeAndroidInput() = default;
    std::string text_;
};

}  // namespace qvlib::widgets
