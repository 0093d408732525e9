#include "platform/native/textfield.h"

#include "platform/singleton.h"

#include <algorithm>

namespace platform::native {

namespace {
using Slot = platform::Singleton<TextFields, platform::SingletonTier::engine>;
}  // namespace

void TextField::notify(const char* phase) {
    if (removed_ || !listener) return;
    // A copy, so that a listener may replace or remove itself.
    const auto call = listener;
    call(TextInputEvent{phase, text, this});
}

void TextField::edit(std::string newText) {
    if (removed_) return;
    text = std::move(newText);
    notify("editing");
}

void TextField::submit() { notify("submitted"); }

bool TextField::hasFocus() const { return TextFields::getInstance().focused() == this; }

void TextField::removeSelf() {
    if (removed_) return;
    TextFields::getInstance().remove(this);
}

TextFields& TextFields::getInstance() {
    return Slot::get([] { return new TextFields(); });
}

void TextFields::resetForTests() { Slot::reset(); }

std::shared_ptr<TextField> TextFields::create(double x, double y, double width, double height, bool multiline) {
    auto field = std::make_shared<TextField>();
    field->x = x;
    field->y = y;
    field->width = width;
    field->height = height;
    field->multiline = multiline;
    fields_.push_back(field);
    return field;
}

void TextFields::setFocus(TextField* field) {
    if (field && field->removed_) field = nullptr;
    if (field == focused_) return;
    TextField* previous = focused_;
    focused_ = field;
    if (previous) previous->notify("ended");
    if (field) field->notify("began");
}

void TextFields::remove(TextField* field) {
    if (focused_ == field) setFocus(nullptr);
    field->removed_ = true;
    // Keeps the field alive until this call ends, even when the registry held the last owner.
    const auto it = std::find_if(fields_.begin(), fields_.end(), [field](const auto& held) { return held.get() == field; });
    if (it == fields_.end()) return;
    const auto keep = *it;
    fields_.erase(it);
}

}  // namespace platform::native
