/*
 * Keeps a full-screen view on the stage and takes it through building, showing, hiding and
 * emptying. `show` builds through `initAssets` when needed, `layout` places the parts, and the
 * orientation listener that `show` registers runs `layout` again until `hide`. The exit button
 * reports "closeView" through `emitExit`, and `cleanup` follows on a timer. `cleanup` returns the
 * view to not built, so a later `show` builds it anew from the current theme.
 */
#include "qvlib/display/defaultview.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "qvlib/assetmanager.h"
#include "qvlib/display/init.h"
#include "qvlib/display/touchshield.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

using platform::display::Group;
using platform::display::Stage;
using platform::runtime::Runtime;

// About 0.275, already on the scale from 0 to 1: it goes straight to the object, not through
// `displayComponent`.
constexpr double dimmingAlpha = 70 / 255.0;
// What a missing exit button image leaves.
constexpr double exitFallbackWidth = 120;
constexpr double exitFallbackHeight = 40;

Value defaultTheme() {
    return {{"backbutton_released", "common/menu_backbutton.png"},
            {"backbutton_pressed", "common/menu_backbutton_active.png"},
            {"exitbutton", {{"x", 75}, {"y", Stage::contentHeight - 50}, {"title", "Exit"}}}};
}

}  // namespace

DefaultView::DefaultView() : theme(defaultTheme()) {
    Stage::getInstance().root().insert(displaygroup);
    displaygroup->isVisible = false;
}

DefaultView::~DefaultView() { displaygroup->removeSelf(); }

// Entries are not merged deeply: a record {exitbutton: {x: 10}} drops the default y and title, and
// `layout` then takes y as 0. A value that is not a record changes nothing.
void DefaultView::setTheme(const Value& record) {
    if (!record.is_object()) return;
    for (const auto& [key, value] : record.items()) theme[key] = value;
}

// On a built view the call returns at once and ignores the title; `setScreenTitle` changes it
// then.
void DefaultView::initAssets(const std::string& title) {
    if (assetsInitialized_) return;
    Group* group = displaygroup.get();
    const double width = Stage::contentWidth;
    const double height = Stage::contentHeight;
    modalbackground = platform::display::newRect(group, -2 * width, -2 * height, 5 * width, 5 * height);
    modalbackground->setFillColor(0, 0, 0, dimmingAlpha);
    swallowTouches(*modalbackground);
    if (const Value& asset = member(theme, "bgasset"); asset.is_string()) {
        bgimage = AssetManager::getInstance().newImage(group, asset.get<std::string>());
        if (bgimage) swallowTouches(*bgimage);
        else logging::getLogger("DISPLAY").warn("defaultview: the theme image", asset, "is missing");
    }
    screentitle = platform::display::newText(group, {.text = title, .fontSize = titleFontSize});
    screentitle->setFillColor(1, 1, 1, 1);
    exitbutton = SimpleButton::create(group, {.normal = stringField(theme, "backbutton_released"),
                                              .pressed = stringField(theme, "backbutton_pressed"),
                                              .fontSize = exitFontSize,
                                              .fallbackWidth = exitFallbackWidth,
                                              .fallbackHeight = exitFallbackHeight,
                                              .onRelease = lifetime_.guard([this] { emitExit(); })});
    exitbutton->setText(stringField(member(theme, "exitbutton"), "title"));
    layout();
    assetsInitialized_ = true;
}

void DefaultView::layout() {
    if (!screentitle) return;
    setScreenTitle(screentitle->text());
    const Value& exit = member(theme, "exitbutton");
    const auto button = exitbutton->view();
    button->x = numberOr(member(exit, "x"), 0);
    button->y = numberOr(member(exit, "y"), 0);
    // One factor for both sides keeps the proportions: a picture 640 high on a stage 320 high gets
    // 0.5. With the top right corner fixed, a picture that does not match the stage's width
    // overhangs or falls short on the left.
    if (bgimage) {
        bgimage->setReferencePoint(platform::display::ReferencePoint::TopRight);
        bgimage->x = Stage::contentWidth;
        bgimage->y = 0;
        bgimage->xScale = bgimage->yScale = Stage::contentHeight / bgimage->height();
    }
}

void DefaultView::orientationChanged(const std::string&) { layout(); }

void DefaultView::setScreenTitle(const std::string& text) {
    screentitle->setText(text);
    screentitle->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    screentitle->x = titleLeft;
    screentitle->y = titleTop;
}

void DefaultView::show() {
    // Has an effect only on a view not built yet; a title given to an earlier `initAssets` stays.
    initAssets("");
    displaygroup->isVisible = true;
    displaygroup->toFront();
    displaygroup->x = 0;
    // Repeated `show` calls must not add a second listener, so the held id is checked first.
    if (!lifetime_.holds(orientationListening_)) {
        auto& runtime = Runtime::getInstance();
        const auto id = runtime.addOrientationListener(
            lifetime_.guard([this](const std::string& orientation) { orientationChanged(orientation); }));
        orientationListening_ = lifetime_.hold([id] { Runtime::getInstance().removeOrientationListener(id); });
    }
}

void DefaultView::hide() {
    displaygroup->x = offscreenX;
    displaygroup->isVisible = false;
    lifetime_.cancel(orientationListening_);
}

void DefaultView::cleanup() {
    hide();
    while (displaygroup->numChildren() > 0) displaygroup->children().back()->removeSelf();
    assetsInitialized_ = false;
    // The parts have left the group above; the handles go too, since `layout` takes a null
    // `screentitle` as not built.
    screentitle.reset();
    exitbutton.reset();
    bgimage.reset();
    modalbackground.reset();
    currentpopup_.reset();
    Runtime::getInstance().setActivityIndicator(false);
}

void DefaultView::destroy() {
    cleanup();
    displaygroup->removeSelf();
}

// The event goes out first and the emptying waits 10 ms, because this runs inside the exit
// button's own touch handling and `cleanup` removes that button. The member pointer still reaches
// an overriding `cleanup`.
bool DefaultView::emitExit() {
    emit("closeView", Value::object());
    lifetime_.performWithDelay(exitCleanupDelayMs, *this, &DefaultView::cleanup);
    return true;
}

std::shared_ptr<Alert> DefaultView::showPopup(const std::string& title, const std::string& message, Value buttons,
                                              std::optional<double> autohide, AlertListener listener) {
    hidePopup();
    if (!listener) listener = lifetime_.guard([this](const Value& data) { popupButtonHandler(data); });
    currentpopup_ = showAlert(title, message, std::move(buttons), std::move(listener), autohide);
    return currentpopup_;
}

void DefaultView::hidePopup() {
    if (currentpopup_) currentpopup_->removeAndHide();
    currentpopup_.reset();
}

void DefaultView::popupButtonHandler(const Value& data) {
    logging::getLogger("DISPLAY").debug("defaultview: popup button", data);
}

}  // namespace qvlib::display
