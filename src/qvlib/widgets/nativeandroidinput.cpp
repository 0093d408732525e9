#include "qvlib/widgets/nativeandroidinput.h"

#include "platform/display/stage.h"
#include "platform/log.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/softkeyboard.h"
#include "qvlib/valuefields.h"

namespace qvlib::widgets {

namespace {

using native::softkeyboard;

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

// The first argument of a callback when it is a text, else "".
std::string firstText(const Value& arguments) {
    return arguments.is_array() && !arguments.empty() && arguments[0].is_string() ? arguments[0].get<std::string>()
                                                                                  : "";
}

int colour(const Value& value) { return static_cast<int>(numberOr(value, 255)); }

}  // namespace

std::shared_ptr<NativeAndroidInput> NativeAndroidInput::create() {
    std::shared_ptr<NativeAndroidInput> input(new NativeAndroidInput());
    std::weak_ptr<NativeAndroidInput> newest = input;
    auto& callbacks = native::GlobalCallbacks::getInstance();
    callbacks.define("onDonePressed", [newest](const Value& arguments) {
        const std::string text = firstText(arguments);
        platform::writeLine(platform::LogLevel::info, "emitting user finished: " + text);
        if (const auto self = newest.lock()) self->emit("userFinished", text);
    });
    callbacks.define("askOnClipboardResult", [newest](const Value& arguments) {
        const std::string text = firstText(arguments);
        platform::writeLine(platform::LogLevel::info, "emitting clipboard result: " + text);
        if (const auto self = newest.lock()) self->emit("clipboardResult", text);
    });
    return input;
}

void NativeAndroidInput::setInputFilter(const std::string& characters) {
    softkeyboard().setInputFilter(charactersOf(characters));
}

void NativeAndroidInput::showInput(const Value& text, const Value& fontSize, const Value& x, const Value& y,
                                   const Value& width, const Value& height, const Value& c1, const Value& c2,
                                   const Value& c3, const Value& c4, const Value& multiLine) {
    text_ = text.is_string() ? text.get<std::string>() : "";
    const auto& stage = platform::display::Stage::getInstance();
    const double scaleX = stage.contentScaleX();
    const double scaleY = stage.contentScaleY();
    softkeyboard().showEditText(colour(c4), colour(c3), colour(c2), colour(c1), multiLine == Value(true),
                                numberOr(height, 100) / scaleY, numberOr(width, 100) / scaleX,
                                (numberOr(y, 0) - stage.screenOriginY()) / scaleY,
                                (numberOr(x, 0) - stage.screenOriginX()) / scaleX, numberOr(fontSize, 12) / scaleX,
                                text_);
}

std::string NativeAndroidInput::getText() { return softkeyboard().getText(); }
void NativeAndroidInput::showKeyboard() { softkeyboard().showKeyboard(text_); }
void NativeAndroidInput::hideKeyboard() { softkeyboard().hideKeyboard(); }
void NativeAndroidInput::destroyInput() { softkeyboard().hideEditText(); }
void NativeAndroidInput::pushToClipboard(const std::string& text) { softkeyboard().pushToClipboard(text); }
void NativeAndroidInput::getFromClipboard() { softkeyboard().getFromClipboard(); }

void NativeAndroidInput::destroy() {
    text_.clear();
    softkeyboard().hideKeyboard();
    softkeyboard().hideEditText();
}

}  // namespace qvlib::widgets
