// Native text fields and text boxes as model objects: where they are, what they show, the caret
// and selection, and which one has the keyboard focus. The host draws them over the display
// (textfield_view); a touch on a field gives it the focus, which selects its whole text. The
// window back end feeds the player's typing in through `type` and `press` (SDL text input),
// headless the input script's "text" steps do; tests may also set the text with `edit`. Typed
// characters outside `allowedCharacters` are dropped. Input events carry the phases "began"
// (focus gained), "editing", "submitted" and "ended" (focus lost).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::native {

class TextField;

// The editing keys of a focused field.
enum class EditKey { backspace, forwardDelete, left, right, home, end, enter };

struct TextInputEvent {
    std::string phase;
    std::string text;
    TextField* target = nullptr;
};

struct Color {
    int r = 0, g = 0, b = 0;
};

class TextField {
public:
    double x = 0, y = 0, width = 0, height = 0;  // left, top and size in content units
    bool multiline = false;                      // a text box
    bool hasBackground = true;
    std::string text;
    std::string placeholder;
    std::string font;
    double fontSize = 11;
    Color textColor;
    std::string allowedCharacters;  // what typing may enter (UTF-8); empty: anything
    std::function<void(const TextInputEvent&)> listener;

    // The back end's side: the player changed the text (the caret goes to its end), or
    // confirmed it.
    void edit(std::string newText);
    void submit();
    // The player typed text: its allowed characters replace the selection, or go in at the caret.
    void type(const std::string& typed);
    // An editing key; enter submits a single-line field and breaks the line in a text box.
    void press(EditKey key);
    void selectAll();
    // Puts the caret at a byte offset of the text (to the start of the character there).
    void placeCaret(std::size_t offset);

    // Byte offsets into `text`, on character boundaries; the selection runs between the two
    // (empty when they are equal).
    std::size_t caret() const;
    std::size_t selectionAnchor() const;
    bool hasSelection() const { return caret() != selectionAnchor(); }

    bool hasFocus() const;
    bool isRemoved() const { return removed_; }
    // Takes the field off the screen; it loses the focus and gets no more events.
    void removeSelf();

private:
    friend class TextFields;
    void notify(const char* phase);
    void replaceSelection(const std::string& replacement);
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool removed_ = false;
};

class TextFields {
public:
    static TextFields& getInstance();
    static void resetForTests();

    std::shared_ptr<TextField> create(double x, double y, double width, double height, bool multiline = false);
    // Gives the keyboard focus to field, or takes it from whatever holds it (nullptr).
    void setFocus(TextField* field);
    TextField* focused() const { return focused_; }
    // The newest field whose box holds the content point, or nullptr.
    TextField* fieldAt(double x, double y) const;
    // The fields on screen, in order of creation.
    const std::vector<std::shared_ptr<TextField>>& fields() const { return fields_; }

private:
    friend class TextField;

// The editing keys of a focused field.
enum class EditKey { backspace, forwardDelete, left, right, home, end, enter };
    void remove(TextField* field);

    std::vector<std::shared_ptr<TextField>> fields_;
    TextField* focused_ = nullptr;
};

}  // namespace platform::native
