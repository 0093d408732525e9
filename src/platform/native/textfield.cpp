/*
 * Holds the editable text fields and decides which one has the keyboard focus. Typing and editing
 * keys end in replaceSelection, which changes the text, collapses the selection and then tells the
 * listener. The TextFields registry shares ownership of each field with the caller of create, and
 * moves the focus with an "ended" event before a "began" event. Offsets are bytes, kept on UTF-8
 * character boundaries by the helpers below.
 */
#include "platform/native/textfield.h"

#include "platform/singleton.h"

#include <algorithm>

namespace platform::native {

namespace {

using TextFieldsSlot = platform::Singleton<TextFields, platform::SingletonTier::engine>;

// UTF-8 continuation bytes have the top bits 10: in "é" (C3 A9), A9 & C0 is 80, while the lead
// byte C3 gives C0.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The nearest character boundary at or before offset.
std::size_t boundaryAtOrBefore(const std::string& text, std::size_t offset) {
    // The text is a public member and may have become shorter since the offset was stored, so the
    // offset is clamped first.
    offset = std::min(offset, text.size());
    while (offset > 0 && offset < text.size() && isContinuationByte(text[offset])) --offset;
    return offset;
}

std::size_t previousBoundary(const std::string& text, std::size_t offset) {
    if (offset == 0) return 0;
    // In "aé" (3 bytes), offset 3 steps to 2, which is inside the "é", and then back to 1.
    return boundaryAtOrBefore(text, offset - 1);
}

std::size_t nextBoundary(const std::string& text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ++offset;
    while (offset < text.size() && isContinuationByte(text[offset])) ++offset;
    return offset;
}

// Whether typing enters one character: a line break only into a text box, no other control
// character, and only what the allowed set holds.
bool takes(const std::string& character, const std::string& allowed, bool multiline) {
    if (character == "\n") return multiline;
    // Without the unsigned cast, the bytes of a multi-byte character could be negative and pass
    // for control characters. front() needs a non-empty string, which acceptedPart provides.
    if (static_cast<unsigned char>(character.front()) < 0x20) return false;
    return allowed.empty() || allowed.find(character) != std::string::npos;
}

// The characters of typed that the field takes, whole UTF-8 sequences only.
std::string acceptedPart(const std::string& typed, const std::string& allowed, bool multiline) {
    std::string accepted;
    // nextBoundary moves at least one byte on, so the loop ends even on malformed UTF-8. With
    // "0123456789" allowed, "1a2" gives "12".
    for (std::size_t at = 0; at < typed.size();) {
        const std::size_t end = nextBoundary(typed, at);
        const std::string character = typed.substr(at, end - at);
        if (takes(character, allowed, multiline)) accepted += character;
        at = end;
    }
    return accepted;
}

}  // namespace

void TextField::notify(const char* phase) {
    if (removed_ || !listener) return;
    // A copy, so that a listener may replace or remove itself.
    const auto call = listener;
    call(TextInputEvent{phase, text, this});
}

// Replaces the whole text without applying allowedCharacters; that filter belongs to type().
void TextField::edit(std::string newText) {
    if (removed_) return;
    text = std::move(newText);
    caret_ = anchor_ = text.size();
    notify("editing");
}

void TextField::submit() { notify("submitted"); }

// The stored offset may lie past the end or inside a character after a direct change of the text,
// so readers go through this instead of caret_.
std::size_t TextField::caret() const { return boundaryAtOrBefore(text, caret_); }

std::size_t TextField::selectionAnchor() const { return boundaryAtOrBefore(text, anchor_); }

void TextField::selectAll() {
    // With the caret at the end and the anchor at the start, the next typed text replaces
    // everything.
    anchor_ = 0;
    caret_ = text.size();
}

void TextField::placeCaret(std::size_t offset) { caret_ = anchor_ = boundaryAtOrBefore(text, offset); }

void TextField::replaceSelection(const std::string& replacement) {
    // Both ends are read before the text changes, because caret() and selectionAnchor() depend on
    // it. In "abcd" with anchor 1 and caret 3, "X" gives "aXd" and caret 2.
    const std::size_t from = std::min(caret(), selectionAnchor());
    const std::size_t to = std::max(caret(), selectionAnchor());
    text.replace(from, to - from, replacement);
    caret_ = anchor_ = from + replacement.size();
    // Comes last, so the listener sees the new text and caret together.
    notify("editing");
}

void TextField::type(const std::string& typed) {
    if (removed_) return;
    const std::string accepted = acceptedPart(typed, allowedCharacters, multiline);
    // Input with no accepted character leaves the selection alone and sends no event.
    if (!accepted.empty()) replaceSelection(accepted);
}

void TextField::press(EditKey key) {
    if (removed_) return;
    const std::size_t at = caret();
    const std::size_t from = std::min(at, selectionAnchor());
    const std::size_t to = std::max(at, selectionAnchor());
    switch (key) {
        case EditKey::backspace:
            if (from == to) {
                if (at == 0) return;
                // Without a selection, the anchor moves over the neighbouring character, so that
                // replaceSelection erases just that one.
                anchor_ = previousBoundary(text, at);
            }
            replaceSelection("");
            return;
        case EditKey::forwardDelete:
            if (from == to) {
                if (at == text.size()) return;
                anchor_ = nextBoundary(text, at);
            }
            replaceSelection("");
            return;
        // With a selection, an arrow key collapses it to its edge instead of moving on: for 1 to
        // 3, left gives 1 and right gives 3.
        case EditKey::left: caret_ = anchor_ = from == to ? previousBoundary(text, at) : from; return;
        case EditKey::right: caret_ = anchor_ = from == to ? nextBoundary(text, at) : to; return;
        case EditKey::home: caret_ = anchor_ = 0; return;
        case EditKey::end: caret_ = anchor_ = text.size(); return;
        case EditKey::enter:
            if (multiline) type("\n");
            else submit();
            return;
    }
}

bool TextField::hasFocus() const { return TextFields::getInstance().focused() == this; }

void TextField::removeSelf() {
    if (removed_) return;
    TextFields::getInstance().remove(this);
}

TextFields& TextFields::getInstance() {
    return TextFieldsSlot::get([] { return new TextFields(); });
}

void TextFields::resetForTests() { TextFieldsSlot::reset(); }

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
    // A removed field counts as no field, so it can't regain the focus.
    if (field && field->removed_) field = nullptr;
    if (field == focused_) return;
    TextField* previous = focused_;
    // Set before the events go out, so a listener that asks hasFocus() sees the new state.
    focused_ = field;
    if (previous) previous->notify("ended");
    if (field) {
        field->selectAll();
        field->notify("began");
    }
}

TextField* TextFields::fieldAt(double x, double y) const {
    // Runs from newest to oldest, so the later of two overlapping fields wins. The right and
    // bottom edges are outside: x 10 with width 20 covers 10 up to, but not including, 30.
    for (auto it = fields_.rbegin(); it != fields_.rend(); ++it) {
        const TextField& field = **it;
        if (x >= field.x && x < field.x + field.width && y >= field.y && y < field.y + field.height) return it->get();
    }
    return nullptr;
}

void TextFields::remove(TextField* field) {
    // Must come before removed_ is set, because notify() is silent on a removed field and "ended"
    // would be lost.
    if (focused_ == field) setFocus(nullptr);
    field->removed_ = true;
    // Keeps the field alive until this call ends, even when the registry held the last owner.
    const auto it = std::find_if(fields_.begin(), fields_.end(), [field](const auto& held) { return held.get() == field; });
    if (it == fields_.end()) return;
    const auto keep = *it;
    fields_.erase(it);
}

}  // namespace platform::native
