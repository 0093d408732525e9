#include "qvlib/native/nativeandroidinput.h"

#include "platform/display/stage.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/softkeyboard.h"

namespace qvlib::native {

namespace {

std::vector<std::string> charactersOf(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

std::string firstText(const Value& arguments) {
    return arguments.is_array() && !arguments.empty() && arguments[0].is_string() ? arguments[0].get<std::string>()
                                                                                  : "";
}

}  // namespace

std::shared_ptr<NativeAndroidInput> NativeAndroidInput::create() {
    std::shared_ptr<NativeAndroidInput> input(new NativeAndroidInput());
    std::weak_ptr<NativeAndroidInput> newest = input;
    auto& callbacks = GlobalCallbacks::getInstance();
    callbacks.define("onDonePressed", [newest](const Value& arguments) {
        if (const auto self = newest.lock()) self->emit("userFinished", {{"text", firstText(arguments)}});
    });
    callbacks.define("askOnClipboardResult", [newest](const Value& arguments) {
        if (const auto self = newest.lock()) self->emit("clipboardResult", {{"text", firstText(arguments)}});
    });
    return input;
}

void NativeAndroidInput::setInputFilter(const std::string& characters) {
    softkeyboard().setInputFilter(charactersOf(characters));
}

void NativeAndroidInput::showInput(const std::string& text, double fontSize, double x, double y, double width,
                                   double height, int c1, int c2, int c3, int c4, bool multiLine) {
    text_ = text;
    const auto& stage = platform::display::Stage::getInstance();
    SoftKeyboard::EditText field;
    field.red = c4;
    field.green = c3;
    field.blue = c2;
    field.backgroundAlpha = c1;
    field.multiLine = multiLine;
    field.height = height / stage.contentScaleY();
    field.width = width / stage.contentScaleX();
    field.y = (y - stage.screenOriginY()) / stage.contentScaleY();
    field.x = (x - stage.screenOriginX()) / stage.contentScaleX();
    field.fontSize = fontSize / stage.contentScaleX();
    field.text = text;
    softkeyboard().showEditText(field);
}

std::string NativeAndroidInput::getText() { return softkeyboard().getText(); }
void NativeAndroidInput::showKeyboard() { softkeyboard().showKeyboard(text_); }
void NativeAndroidInput::hideKeyboard() { softkeyboard().hideKeyboard(); }
void NativeAndroidInput::destroyInput() { softkeyboard().hideEditText(); }

}  // namespace qvlib::native
