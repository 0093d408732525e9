/*
 * Builds a title line and a screen-wide touch listener on the first `show`, and fills the title
 * when page data arrives. The data must come after that first `show`, since `updateAssets` drops
 * it while there is no text. `cleanup` takes the text and the listener away again, but
 * `assetsMade_` stays set, so a later `show` does not rebuild them.
 */
#include "qvlib/splashpage/splashpageview.h"

#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/splashpage/init.h"
#include "qvlib/valuefields.h"

namespace qvlib::splashpage {

namespace {
using platform::display::Stage;
}

SplashPageView::SplashPageView() {
    setHandler("receivedDataHandler", [this](EventDispatcher&, const Value& data) { updateAssets(data); });
}

SplashPageView::~SplashPageView() { displaygroup->removeSelf(); }

void SplashPageView::show() {
    splashLog({"SplashPageView:show"});
    if (!assetsMade_) {
        // Set before the call, so that a `show` from within `initAssets` would not build twice.
        assetsMade_ = true;
        initAssets();
    }
    displaygroup->isVisible = true;
}

void SplashPageView::initAssets() {
    text_ = platform::display::newText(
        displaygroup.get(), {.text = "Splashpage - Application APP_NAME (Identifier APP_IDENTIFIER)", .fontSize = titleSize});
    text_->x = Stage::contentWidth / 2;
    text_->y = Stage::contentHeight / 2 - titleRise;
    displaygroup->isVisible = false;
    auto& input = platform::input::Input::getInstance();
    // The lifetime removes the listener with the view.
    const auto id = input.addTouchListener([this](const platform::display::TouchEvent& event) {
        // A touch passes through several phases; reacting to the last one gives one "startGame"
        // per tap.
        if (event.phase == platform::display::TouchPhase::ended) emitStartGame();
        return true;
    });
    // Captures the id alone and not the view, so it can run while the view is being destroyed.
    // `cleanup` triggers it earlier through `cancelAll`.
    lifetime_.hold([id] { platform::input::Input::getInstance().removeTouchListener(id); });
}

void SplashPageView::updateAssets(const Value& data) {
    if (!text_) return;
    text_->setText("Splashpage - Application " + stringField(data, "name") + " (Identifier " + stringField(data, "id") + ")");
}

void SplashPageView::cleanup() {
    hide();
    if (text_) text_->removeSelf();
    text_.reset();
    lifetime_.cancelAll();
}

}  // namespace qvlib::splashpage
