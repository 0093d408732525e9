/*
 * Hands out the edit-box and keyboard bridge, or a substitute for when the extension is not there.
 * The substitute shows nothing and logs each request it cannot carry out, while its availability
 * query answers false without logging.
 */
#include "qvlib/native/softkeyboard.h"

#include "qvlib/native/bridge.h"

namespace qvlib::native {

namespace {
class SoftKeyboardSubstitute : public SoftKeyboard {
public:
    bool isFrameworkAvailable() override { return false; }
    void setInputFilter(const std::vector<std::string>&) override { logSubstitute({"set InputFilter not possible"}); }
    void showEditText(int, int, int, int, bool, double, double, double, double, double, const std::string&) override {
        logSubstitute({"show input text not possible"});
    }
    void hideEditText() override { logSubstitute({"hide input text not possible"}); }
    void showKeyboard(const std::string&) override { logSubstitute({"show keyboard not possible"}); }
    void hideKeyboard() override { logSubstitute({"hide keyboard not possible"}); }
    void pushToClipboard(const std::string& text) override {
        logSubstitute({"push " + text + " to clipboard not possible"});
    }
    // The substitute never calls "askOnClipboardResult", so code that asked for the clipboard gets
    // no answer and must not wait for one.
    void getFromClipboard() override { logSubstitute({"get from clipboard not possible"}); }
    std::string getText() override {
        logSubstitute({"get text not possible"});
        return "";
    }
    // Always false here, so polling this cannot detect the end of an input.
    bool getDonePressed() override {
        logSubstitute({"get done pressed not possible"});
        return false;
    }
};
}  // namespace

SoftKeyboard& softkeyboard() { return loadBridgeOrSubstitute<SoftKeyboard, SoftKeyboardSubstitute>("softkeyboard"); }

}  // namespace qvlib::native
