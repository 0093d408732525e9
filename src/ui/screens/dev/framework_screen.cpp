#include "ui/screens/dev/framework_screen.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "qvlib/display/init.h"
#include "qvlib/logging/logger.h"

namespace ui::screens::dev {

namespace {

using platform::native::TextFields;

const qvlib::logging::Logger& log() { return qvlib::logging::getLogger("DEV"); }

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
    auto& input = platform::input::Input::getInstance();
    // The lifetime removes the listener with the screen.
    const auto keys =
        input.addKeyListener([this](const platform::input::KeyEvent& event) { return keyPressed(event); });
    lifetime_.hold([keys] { platform::input::Input::getInstance().removeKeyListener(keys); });
}

void FrameworkScreen::alertPressed(const Value& data) {
    log().info("framework screen: alert button", data["index"]);
    qvlib::display::showInputOverlay("Your name", "Type it and press OK", Value{"Cancel", "OK"},
                                     lifetime_.guard([this](const Value& pressed) { inputPressed(pressed); }));
}

void FrameworkScreen::inputPressed(const Value& data) {
    log().info("framework screen: input button", data["index"], "text", data["text"]);
    qvlib::display::showBanner("Welcome", data["text"].get<std::string>(), "common/player.png");
    qvlib::display::showBanner("Achievement", "Framework views seen", "common/trophy.png");
}

// The desktop's stand-in for the soft keyboard: keys go to the focused field.
bool FrameworkScreen::keyPressed(const platform::input::KeyEvent& event) {
    auto* field = TextFields::getInstance().focused();
    if (!field || event.phase != "down") return false;
    if (event.keyName == "enter") field->submit();
    else if (event.keyName.size() == 1) field->edit(field->text + event.keyName);
    else if (event.keyName == "space") field->edit(field->text + " ");
    else return false;
    return true;
}

}  // namespace ui::screens::dev
