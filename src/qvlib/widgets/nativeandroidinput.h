// The Android input widget: the soft-keyboard extension's native edit field behind one object.
// Its events "userFinished" (the keyboard's done key, with {text}) and "clipboardResult" (with
// {text}, empty when the clipboard is) come in through the global callbacks "onDonePressed" and
// "askOnClipboardResult", which always speak to the newest object.
#pragma once

#include <memory>
#include <string>

#include "qvlib/eventdispatcher.h"

namespace qvlib::native {

class NativeAndroidInput : public EventDispatcher {
public:
    // Installs the global callbacks for the new object.
    static std::shared_ptr<NativeAndroidInput> create();

    // Hands the characters of `characters`, one per entry, to the extension's field.
    void setInputFilter(const std::string& characters);
    // Shows the native field. x, y, width, height and the size are content units, passed on in
    // device pixels; the extension receives c4, c3, c2, c1 as red, green, blue and background
    // alpha.
    void showInput(const std::string& text, double fontSize, double x, double y, double width, double height, int c1,
                   int c2, int c3, int c4, bool multiLine);
    std::string getText();
    // With the text last given to showInput.
    void showKeyboard();
    void hideKeyboard();
    // Hides the native field.
    void destroyInput();

private:
    NativeAndroidInput() = default;
    std::string text_;
};

}  // namespace qvlib::native
