#include "ui/screens/dev/tap_screen.h"

#include <string>

#include "game/widgetmanager.h"
#include "platform/display/stage.h"

namespace ui::screens::dev {

namespace {
using platform::display::Stage;
}  // namespace

std::shared_ptr<TapScreen> TapScreen::create() {
    auto screen = std::make_shared<TapScreen>();
    screen->build();
    return screen;
}

// The view's origin is the centre of the design area.
void TapScreen::build() {
    auto* view = getView().get();
    auto background = platform::display::newRect(view, -Stage::contentWidth / 2, -Stage::contentHeight / 2,
                                                 Stage::contentWidth, Stage::contentHeight);
    background->setFillColor(0.12f, 0.12f, 0.16f);
    title_ = qvlib::display::newTextFixed(view, "Tap test", 0, 0, std::nullopt, std::nullopt, "", 20, "center");
    title_->y = -150;  // below the HUD's status bar

    button_ = platform::display::newRect(view, -buttonWidth / 2, -buttonHeight / 2, buttonWidth, buttonHeight);
    button_->setFillColor(0.15f, 0.35f, 0.85f);
    label_ = qvlib::display::newTextFixed(view, "Tap me", 0, 0, std::nullopt, std::nullopt, "", 16, "center");
    label_->y = 0;  // a text's y addresses its centre
    auto& widgets = game::WidgetManager::getInstance();
    widgets.registerWidget(buttonId, button_);
    widgets.registerWidget(titleId, title_);

    // The listener lives on the button, which the screen owns: it holds the screen weakly.
    button_->addTapListener([screen = std::weak_ptr<TapScreen>(std::static_pointer_cast<TapScreen>(shared_from_this()))](
                                const platform::display::TapEvent&) {
        if (const auto alive = screen.lock()) alive->onTap();
        return true;
    });
}

void TapScreen::onTap() {
    ++taps_;
    button_->setFillColor(0.15f, 0.7f, 0.3f);
    label_->changeText("Tapped " + std::to_string(taps_));
}

}  // namespace ui::screens::dev
