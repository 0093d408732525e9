#include "qvlib/display/defaultview.h"

#include <functional>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "qvlib/qvlib.h"
#include "qvlib/valuefields.h"

namespace qvlib::display {

namespace {

using platform::display::Group;
using platform::display::GroupPtr;
using platform::display::ObjectPtr;
using platform::display::Stage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

constexpr double dimmingAlpha = 70 / 255.0;

Value defaultTheme() {
    return {{"backbutton_released", "common/menu_backbutton.png"},
            {"backbutton_pressed", "common/menu_backbutton_active.png"},
            {"exitbutton", {{"x", 75}, {"y", Stage::contentHeight - 50}, {"title", "Exit"}}}};
}

std::string themePath(const Value& relative) {
    return Qvlib::getInstance().ASSET_PATH + relative.get<std::string>();
}

void swallowTouches(platform::display::DisplayObject& object) {
    object.addTouchListener([](const TouchEvent&) { return true; });
    object.addTapListener([](const platform::display::TapEvent&) { return true; });
}

// A button of a normal and a pressed image with a centred white text; a touch that began on it
// and ends inside it calls `onRelease`.
GroupPtr newButton(Group* parent, const std::string& normal, const std::string& pressed, double fontSize,
                   std::function<void()> onRelease) {
    auto button = Group::create(parent);
    auto up = platform::display::newImage(button.get(), normal);
    auto down = platform::display::newImage(button.get(), pressed);
    down->isVisible = false;
    auto text = platform::display::newText(button.get(), {.fontSize = fontSize});
    text->setFillColor(1, 1, 1, 1);
    for (const auto& part : {ObjectPtr(up), ObjectPtr(down), ObjectPtr(text)}) part->x = part->y = 0;
    std::weak_ptr<Group> weak = button;
    const auto inside = [weak](const TouchEvent& event) {
        const auto self = weak.lock();
        return self && self->contentBounds().contains({event.x, event.y});
    };
    up->addTouchListener([=, up = up.get(), down = down.get()](const TouchEvent& event) {
        auto& stage = Stage::getInstance();
        const bool ending = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
        if (event.phase == TouchPhase::began) stage.setFocus(event.target, event.id);
        const bool pressedNow = !ending && inside(event);
        up->isVisible = !pressedNow;
        down->isVisible = pressedNow;
        if (ending) {
            stage.setFocus(nullptr, event.id);
            if (event.phase == TouchPhase::ended && inside(event)) onRelease();
        }
        return true;
    });
    return button;
}

// The button's text is its last child.
void setButtonText(Group& button, const std::string& text) {
    std::static_pointer_cast<platform::display::Text>(button.children().back())->setText(text);
}

}  // namespace

DefaultView::DefaultView() : theme(defaultTheme()) {
    Stage::getInstance().root().insert(displaygroup);
    displaygroup->isVisible = false;
}

DefaultView::~DefaultView() { displaygroup->removeSelf(); }

void DefaultView::setTheme(const Value& record) {
    if (!record.is_object()) return;
    for (const auto& [key, value] : record.items()) theme[key] = value;
}

void DefaultView::initAssets(const std::string& title) {
    if (assetsInitialized_) return;
    Group* group = displaygroup.get();
    const double width = Stage::contentWidth;
    const double height = Stage::contentHeight;
    modalbackground = platform::display::newRect(group, -2 * width, -2 * height, 5 * width, 5 * height);
    modalbackground->setFillColor(0, 0, 0, dimmingAlpha);
    swallowTouches(*modalbackground);
    if (const Value& asset = member(theme, "bgasset"); asset.is_string()) {
        bgimage = platform::display::newImage(group, themePath(asset));
        swallowTouches(*bgimage);
    }
    screentitle = platform::display::newText(group, {.text = title, .fontSize = titleFontSize});
    screentitle->setFillColor(1, 1, 1, 1);
    exitbutton = newButton(group, themePath(theme["backbutton_released"]), themePath(theme["backbutton_pressed"]),
                           exitFontSize, [this] { emitExit(); });
    setButtonText(*exitbutton, theme["exitbutton"].value("title", ""));
    layout();
    assetsInitialized_ = true;
}

void DefaultView::layout() {
    if (screentitle) setScreenTitle(screentitle->text());
    const Value& exit = theme["exitbutton"];
    exitbutton->x = exit.value("x", 0.0);
    exitbutton->y = exit.value("y", 0.0);
    if (bgimage) {
        bgimage->setReferencePoint(platform::display::ReferencePoint::TopRight);
        bgimage->x = Stage::contentWidth;
        bgimage->y = 0;
        bgimage->xScale = bgimage->yScale = Stage::contentHeight / bgimage->height();
    }
}

void DefaultView::setScreenTitle(const std::string& text) {
    screentitle->setText(text);
    screentitle->setReferencePoint(platform::display::ReferencePoint::TopLeft);
    screentitle->x = titleLeft;
    screentitle->y = titleTop;
}

void DefaultView::show() {
    initAssets("");
    displaygroup->isVisible = true;
    displaygroup->toFront();
    displaygroup->x = 0;
}

void DefaultView::hide() {
    displaygroup->x = offscreenX;
    displaygroup->isVisible = false;
}

void DefaultView::cleanup() {
    hide();
    while (displaygroup->numChildren() > 0) displaygroup->children().back()->removeSelf();
    assetsInitialized_ = false;
    screentitle.reset();
    exitbutton.reset();
    bgimage.reset();
    modalbackground.reset();
}

void DefaultView::destroy() {
    cleanup();
    displaygroup->removeSelf();
}

bool DefaultView::emitExit() {
    emit("closeView", Value::object());
    lifetime_.cancelAll();
    lifetime_.performWithDelay(exitCleanupDelayMs, *this, &DefaultView::cleanup);
    return true;
}

}  // namespace qvlib::display
