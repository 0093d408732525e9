// Bridge of the "softkeyboard" extension: the native Android text field and keyboard. Positions
// and sizes are device pixels. The extension calls the global callbacks "onDonePressed"(text)
// and "askOnClipboardResult"(text), which the native input widget defines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qvlib::native {

class SoftKeyboard {
public:
    struct EditText {
        int red = 255, green = 255, blue = 255;
        int backgroundAlpha = 255;
        bool multiLine = false;
        double height = 0, width = 0, y = 0, x = 0;
        double fontSize = 0;
        std::string text;
    };
    virtual ~SoftKeyboard() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void setInputFilter(const std::vector<std::string>& allowedCharacters) = 0;
    virtual void showEditText(const EditText& field) = 0;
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
