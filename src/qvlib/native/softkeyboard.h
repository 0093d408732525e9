// Bridge of the "softkeyboard" extension: the native Android edit box and keyboard. Positions
// and sizes are device pixels. The extension calls the global callbacks "onDonePressed"(text)
// and "askOnClipboardResult"(text), which the Android input widget defines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qvlib::native {

class SoftKeyboard {
public:
    virtual ~SoftKeyboard() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void setInputFilter(const std::vector<std::string>& allowedCharacters) = 0;
    // The eleven values in the extension's order: the four colour values last to first (the first,
    // c1, is the background alpha), then the box from its height back to x (x and y from the
    // screen's top-left corner), the font size and the initial text.
    virtual void showEditText(int c4, int c3, int c2, int c1, bool multiLine, double height, double width, double y,
                              double x, double fontSize, const std::string& text) = 0;
    virtual void hideEditText() = 0;
    virtual void showKeyboard(const std::string& text) = 0;
    virtual void hideKeyboard() = 0;
    virtual void pushToClipboard(const std::string& text) = 0;
    // The text arrives through "askOnClipboardResult".
    virtual void getFromClipboard() = 0;
    virtual std::string getText() = 0;
    virtual bool getDonePressed() = 0;
};

SoftKeyboard& softkeyboard();

}  // namespace qvlib::native
