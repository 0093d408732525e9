// The framework's simple button: a normal and a pressed image (theme-relative) with an optional
// centred text. A touch that began on the button and ends inside it calls the release function.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/text.h"

namespace qvlib::display {

struct SimpleButtonOptions {
    std::string normal{};
    std::string pressed{};
    std::string text{};
    std::string font{};  // empty: the system font
    double fontSize = 15;
    platform::display::Color textColor{1, 1, 1, 1};
    // A dark copy of the text one unit below it.
    bool embossed = false;
    // The size drawn for an image of the theme that is missing.
    double fallbackWidth = 170;
    double fallbackHeight = 60;
    std::function<void()> onRelease;
};

class SimpleButton {
public:
    // The button's parts go into a new group inside `parent`, centred on its origin. The button
    // is owned by that group.
    static std::shared_ptr<SimpleButton> create(platform::display::Group* parent, SimpleButtonOptions options);

    platform::display::GroupPtr view() const { return view_.lock(); }
    void setText(const std::string& text);
    const std::string& text() const { return label_->text(); }
    // A disabled button ignores touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    SimpleButton() = default;
    bool touched(const platform::display::TouchEvent& event);
    bool inside(const platform::display::TouchEvent& event) const;

    std::weak_ptr<platform::display::Group> view_;
    platform::display::ObjectPtr up_;
    platform::display::ObjectPtr down_;
    std::shared_ptr<platform::display::Text> label_;
    std::shared_ptr<platform::display::Text> shadow_;
    std::function<void()> onRelease_;
    bool enabled_ = true;
};

}  // namespace qvlib::display
