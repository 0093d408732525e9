// A developer test screen for scripted input: a labelled button in the middle of the screen
// that turns from blue to green and counts the taps it has taken ("Tapped 1", "Tapped 2", ...).
// Scripts find the button and the title by their tutorial ids "tap_button" and "tap_title".
#pragma once

#include <memory>

#include "platform/display/shapes.h"
#include "qvlib/display/autohd.h"
#include "ui/common/screenhelper.h"

namespace ui::screens::dev {

class TapScreen : public common::screenhelper::Screen {
public:
    static constexpr const char* path = "ui.screens.dev.tap_screen";
    // The button's size in design units; it is centred on the screen.
    static constexpr double buttonWidth = 160;
    static constexpr double buttonHeight = 60;
    static constexpr const char* buttonId = "tap_button";
    static constexpr const char* titleId = "tap_title";

    static std::shared_ptr<TapScreen> create();

    int taps() const { return taps_; }
    const std::shared_ptr<platform::display::Rect>& button() const { return button_; }
    const std::shared_ptr<qvlib::display::FixedText>& label() const { return label_; }
    const std::shared_ptr<qvlib::display::FixedText>& title() const { return title_; }

private:
    void build();
    void onTap();

    std::shared_ptr<platform::display::Rect> button_;
    std::shared_ptr<qvlib::display::FixedText> label_;
    std::shared_ptr<qvlib::display::FixedText> title_;
    int taps_ = 0;
};

}  // namespace ui::screens::dev
