/*
 * Leads through the framework's views as a chain of callbacks. build() shows the default view and
 * its popup, the popup's button calls alertPressed(), which opens the input overlay, and the
 * overlay's button calls inputPressed(), which shows the banners. The screen overrides neither
 * enter() nor exit(), so the chain begins when the screen is created.
 */
#include "ui/screens/dev/framework_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/display/init.h"
#include "qvlib/logging/logger.h"
#include "ui/screens/dev/dev_support.h"

namespace ui::screens::dev {

namespace {


}  // namespace

std::shared_ptr<FrameworkScreen> FrameworkScreen::create() {
    auto screen = std::make_shared<FrameworkScreen>();
    screen->build();
    return screen;
}

void FrameworkScreen::build() {
    auto background = platform::display::newRect(getView().get(), -platform::display::Stage::contentWidth / 2,
                                                 -platform::display::Stage::contentHeight / 2,
                                                 platform::display::Stage::contentWidth,
                                                 platform::display::Stage::contentHeight);
    background->setFillColor(0.2f, 0.3f, 0.45f);
    view_ = std::make_unique<qvlib::display::DefaultView>();
    view_->initAssets("Framework views");
    view_->show();
    view_->showPopup("Framework", "A default view with an alert over it", Value{"Later", "Next"}, std::nullopt,
                     lifetime_.guard([this](const Value& data) { alertPressed(data); }));
}

// The button's index is logged but not tested, so "Later" and "Next" both lead to the input
// overlay.
void FrameworkScreen::alertPressed(const Value& data) {
    devLogger().info("framework screen: alert button", data["index"]);
    qvlib::display::showInputOverlay("Your name", "Type it and press OK", Value{"Cancel", "OK"},
                                     lifetime_.guard([this](const Value& pressed) { inputPressed(pressed); }));
}

// Expects "text" to be a string, because it is converted without a fallback for the first banner.
// The index is not tested here either, so "Cancel" shows the banners too.
void FrameworkScreen::inputPressed(const Value& data) {
    devLogger().info("framework screen: input button", data["index"], "text", data["text"]);
    qvlib::display::showBanner("Welcome", data["text"].get<std::string>(), "common/player.png");
    qvlib::display::showBanner("Achievement", "Framework views seen", "common/trophy.png");
}

}  // namespace ui::screens::dev
