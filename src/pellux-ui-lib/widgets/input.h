// The text input: a native text field (or box) where its layout entry says, or on Android the
// Android input widget, reporting what the player types to the update's `cb` as a record
// {state, txt} (its `data`), with the phases "began", "editing", "submitted" and "ended".
// The characters a field accepts from typing are one set for all inputs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "pellux-ui-lib/renderer/renderer.h"
#include "pellux-ui-lib/widgets/widget.h"
#include "platform/native/textfield.h"
#include "qvlib/widgets/nativeandroidinput.h"

namespace pellux::widgets {

inline constexpr const char* defaultAllowedCharacters =
    " abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.-;:_!()=?*+#<>|~/%$";

// The characters every input accepts; `allowedUsernameChars` of an update replaces them for
// every field built from then on.
const std::string& allowedCharacters();

class InputRenderer : public renderer::Renderer {
public:
    // Reads the entry's screen place; draws nothing.
    void init(Widget& widget, WidgetOptions& options) const override;
    void update(Widget& widget, const WidgetOptions& call) const override;
};

extern const InputRenderer inputRenderer;

class Input : public Widget {
public:
    // Builds the field anew from the call: `txt`, `cb`, `isMultiLine`, `fontSize`, `font`,
    // `txtColor`, `img`, `allowedUsernameChars`.
    void update(const WidgetOptions& call) override;
    // The native field, or nullptr (on Android, before the first update and after exit).
    std::shared_ptr<platform::native::TextField> getField() const { return field_; }
    // The Android input, or nullptr.
    std::shared_ptr<qvlib::widgets::NativeAndroidInput> getAndroidInput() const { return android_; }
    // Shows (true) or hides the keyboard for the field; nothing without a field.
    void setFocus(bool focus);
    // Nothing without a field.
    std::optional<std::string> getText() const;
    // Not on Android: its field cannot change its text once shown.
    void setText(const std::string& text);
    void toFrontAll() { toFront(); }
    // Hides the keyboard and removes the field, the simulator's rectangle and the image.
    void exit();

private:
    friend class InputRenderer;
    friend std::shared_ptr<Input> createInput(OptionsPtr options);
    Input() = default;
    void removeField();
    void buildAndroid(const WidgetOptions& call, double left, double top, double width, double height, int opacity,
                      bool multiLine);
    void buildNative(const WidgetOptions& call, double left, double top, double width, double height, bool multiLine);

    bool android_platform_ = false;
    bool simulator_ = false;
    std::shared_ptr<platform::native::TextField> field_;
    std::shared_ptr<qvlib::widgets::NativeAndroidInput> android_;
    std::shared_ptr<qvlib::EventListener> androidListener_;
};
using InputPtr = std::shared_ptr<Input>;

InputPtr createInput(OptionsPtr options);

}  // namespace pellux::widgets
