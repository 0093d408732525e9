// Native text fields and text boxes as model objects: where they are, what they show and
// which one has the keyboard focus. The window back end draws them and feeds the player's
// typing in through `edit` and `submit`; headless, tests do the same. Input events carry the
// phases "began" (focus gained), "editing", "submitted" and "ended" (focus lost).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::native {

class TextField;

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
    std::function<void(const TextInputEvent&)> listener;

    // The back end's side: the player changed the text, or confirmed it.
    void edit(std::string newText);
    void submit();

    bool hasFocus() const;
    bool isRemoved() const { return removed_; }
    // Takes the field off the screen; it loses the focus and gets no more events.
    void removeSelf();

private:
    friend class TextFields;
    void notify(const char* phase);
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
    // The fields on screen, in order of creation.
    const std::vector<std::shared_ptr<TextField>>& fields() const { return fields_; }

private:
    friend class TextField;
    void remove(TextField* field);

    std::vector<std::shared_ptr<TextField>> fields_;
    TextField* focused_ = nullptr;
};

}  // namespace platform::native
