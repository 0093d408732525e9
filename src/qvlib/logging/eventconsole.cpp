/*
 * Builds a hidden overlay of text rows with a close and a mail control, and adds a tagged,
 * coloured row for each message. Rows are added whether or not the overlay is showing, so enable()
 * reveals what was written before it. Error text is also collected in crashLog_, which the mail
 * control sends to the log. disable() is final: it removes the parts and sets a flag that makes
 * write() and enable() return at once.
 */
#include "qvlib/logging/eventconsole.h"

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "qvlib/logging/logger.h"

namespace qvlib::logging {

namespace {

using platform::display::Color;
using platform::display::Group;
using platform::display::Stage;
using platform::display::TouchPhase;

constexpr Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// The origin offset is taken off for both sides: a content width of 320 with an origin of -10
// would give 340.
double screenWidth() { return Stage::contentWidth - 2 * Stage::getInstance().screenOriginX(); }
double screenHeight() { return Stage::contentHeight - 2 * Stage::getInstance().screenOriginY(); }

}  // namespace

EventConsole::EventConsole() {
    auto& root = Stage::getInstance().root();
    view_ = Group::create(&root);
    auto background = platform::display::newRect(view_.get(), 0, 0, screenWidth(), screenHeight());
    background->setFillColor(0, 0, 0, 160 / 255.f);
    rows_ = Group::create(view_.get());
    // Dragging scrolls the rows.
    background->addTouchListener([this](const platform::display::TouchEvent& event) {
        // The position at the start of the touch is kept, so the rows move by the dragged
        // distance: rows at -100, dragged from 300 to 250, go to -150.
        if (event.phase == TouchPhase::began) dragOrigin_ = rows_->y;
        if (event.phase == TouchPhase::moved) rows_->y = dragOrigin_ + event.y - event.yStart;
        return true;
    });
    view_->isVisible = false;

    closeControl_ = makeControl(Stage::contentWidth - controlSize, Stage::contentHeight - controlSize, "X",
                                rgb(255, 0, 0));
    mailControl_ = makeControl(controlSize, Stage::contentHeight - controlSize, "M", rgb(0, 255, 0));
    closeControl_->addTouchListener([this](const platform::display::TouchEvent& event) {
        // Only the began phase acts, so one touch toggles once; the later phases are just reported
        // as handled.
        return event.phase == TouchPhase::began ? closeTouched() : true;
    });
    mailControl_->addTouchListener([this](const platform::display::TouchEvent& event) {
        return event.phase == TouchPhase::began ? mailTouched() : true;
    });
    setControlsVisible(false);
    // The order matters: the controls are raised after the view, so its background does not cover
    // them.
    for (const auto& part : {view_, closeControl_, mailControl_}) part->toFront();
}

EventConsole::~EventConsole() {
    for (const auto& part : {view_, closeControl_, mailControl_}) {
        if (part) part->removeSelf();
    }
}

platform::display::GroupPtr EventConsole::makeControl(double x, double y, const std::string& label, Color color) {
    auto control = Group::create(&Stage::getInstance().root());
    control->x = x;
    control->y = y;
    auto square = platform::display::newRect(control.get(), -10, -5, controlSize, controlSize);
    square->setFillColor(0, 0, 0, 0.8f);
    auto mark = platform::display::newText(control.get(), {.text = label, .fontSize = 16});
    mark->x = square->x;
    mark->y = square->y;
    mark->fill = color;
    return control;
}

void EventConsole::print(const std::string& text) { write("", rgb(255, 255, 255), text); }

void EventConsole::error(const std::string& text) {
    // The text is collected before write() checks disabled_, so the crash log goes on growing
    // after disable().
    crashLog_ += text + "\n";
    write("E", rgb(255, 0, 0), text);
}

void EventConsole::warning(const std::string& text) { write("W", rgb(255, 235, 55), text); }
void EventConsole::info(const std::string& text) { write("I", rgb(0, 255, 0), text); }
void EventConsole::debug(const std::string& text) { write("D", rgb(147, 180, 255), text); }

void EventConsole::write(const std::string& tag, Color color, const std::string& text) {
    if (disabled_) return;
    // The running count gives the position, so the fourth row starts at 3 * rowHeight. An empty
    // tag still leaves the "> " in front of the text.
    auto row = platform::display::newText(rows_.get(),
                                          {.text = tag + "> " + text, .top = entries_ * rowHeight, .fontSize = fontSize});
    row->fill = color;
    ++entries_;
}

void EventConsole::setControlsVisible(bool visible) {
    closeControl_->isVisible = visible;
    mailControl_->isVisible = visible;
}

void EventConsole::enable() {
    if (disabled_) return;
    visible_ = true;
    view_->isVisible = true;
    setControlsVisible(true);
}

void EventConsole::disable() {
    disabled_ = true;
    visible_ = false;
    for (const auto& part : {view_, closeControl_, mailControl_}) part->removeSelf();
}

bool EventConsole::closeTouched() {
    // Closing hides both controls along with the view. A call while the view is hidden shows the
    // view again but not the controls, which only enable() brings back.
    if (visible_) setControlsVisible(false);
    visible_ = !visible_;
    view_->isVisible = visible_;
    return true;
}

// The desktop has no mail composer; the crash log goes to the log, where it can be copied.
bool EventConsole::mailTouched() {
    // crashLog_ is not cleared, so another touch logs the whole text again, together with errors
    // added since.
    log().msg("object.crashLog", crashLog_);
    return true;
}

}  // namespace qvlib::logging
