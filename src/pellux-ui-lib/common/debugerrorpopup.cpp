/*
 * Runs callbacks under a guard that turns their errors into log lines and, off the simulator, a
 * popup. `callThroughSaveCall` is the entry for other code: it goes to `saveCall` once `init` has
 * run, and from there a caught error passes through `report` to `showPopup`. The stage holds the
 * popup, while this object keeps only a weak reference to it.
 */
#include "pellux-ui-lib/common/debugerrorpopup.h"

#include "build_flags.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace pellux::common {

namespace {

// C++ keeps no trace of the calls that led to an error.
constexpr const char* noTrace = "(no stack trace)";

void boxedText(platform::display::Group& parent, const std::string& text, double top, double height, double size,
               float r, float g, float b) {
    platform::display::TextOptions options;
    options.text = text;
    options.left = 0;
    options.top = top;
    options.width = 320;
    options.height = height;
    options.fontSize = size;
    auto shown = platform::display::newText(&parent, options);
    shown->setFillColor(r, g, b);
}

}  // namespace

DebugErrorPopup& DebugErrorPopup::getInstance() {
    return platform::Singleton<DebugErrorPopup, platform::SingletonTier::display>::get([] { return new DebugErrorPopup(); });
}

DebugErrorPopup::DebugErrorPopup()
    : debug_(!build_flags::release), simulator_(platform::runtime::Runtime::getInstance().system().environment == "simulator") {}

void callThroughSaveCall(const std::function<void()>& fn) {
    // Looks the instance up without asking for one to be built; with none, or before `init`, the
    // callback runs unguarded.
    const auto* popup = platform::Singleton<DebugErrorPopup, platform::SingletonTier::display>::find();
    if (popup && popup->isDefined()) {
        DebugErrorPopup::getInstance().saveCall(fn);
    } else if (fn) {
        fn();
    }
}

bool DebugErrorPopup::init() {
    defined_ = true;
    return true;
}

void DebugErrorPopup::saveCall(const std::function<void()>& fn) {
    if (!fn) return;
    if (!debug_) {
        fn();
        return;
    }
    // Standard exceptions come first because only they carry a message; anything else thrown is
    // reported as "unknown error".
    try {
        fn();
    } catch (const std::exception& error) {
        report(error.what(), noTrace);
    } catch (...) {
        report("unknown error", noTrace);
    }
}

void DebugErrorPopup::report(const std::string& message, const std::string& trace) {
    if (!simulator_) showPopup(message, trace);
    for (const std::string& line : {std::string(logHeader), message, trace}) platform::writeLine(platform::LogLevel::error, line);
}

void DebugErrorPopup::showPopup(const std::string& message, const std::string& trace) {
    // This has to stand before the local `popup` below, which hides the method of the same name.
    if (const auto shown = popup()) shown->removeSelf();
    auto& root = platform::display::Stage::getInstance().root();
    auto popup = platform::display::Group::create(&root);
    platform::display::newRect(popup.get(), 0, 100, 320, 300)->setFillColor(1, 1, 1, 0.9f);
    boxedText(*popup, message, 100, 100, 10, 1, 0, 0);
    boxedText(*popup, trace, 200, 300, 7, 128.0f / 255, 0, 0);
    // The button's bottom right corner stands 10 inside the popup's right edge, at y 390.
    auto button = platform::display::Group::create(popup.get());
    // The face spans x 210 to 310 and y 350 to 390.
    const auto face = platform::display::newRect(button.get(), 310 - 100, 390 - 40, 100, 40);
    face->setFillColor(1, 0, 0);
    face->setStrokeColor(0, 0, 0);
    face->stroke.width = 2;
    platform::display::TextOptions label;
    label.text = "exit";
    label.fontSize = 20;
    auto text = platform::display::newText(button.get(), label);
    // The label sits on the middle of the face, at (260, 370).
    text->x = 310 - 50;
    text->y = 390 - 20;
    text->setFillColor(1, 1, 1);
    // The face holds this listener, so a strong reference to the face in it would form a cycle and
    // keep both alive.
    face->addTouchListener([face = std::weak_ptr<platform::display::DisplayObject>(face)](const platform::display::TouchEvent& event) {
        const auto shown = face.lock();
        if (event.phase != platform::display::TouchPhase::ended || !shown) return true;
        const auto bounds = shown->contentBounds();
        // Only a release inside the face quits; sliding off before letting go leaves the program
        // running.
        if (event.x >= bounds.xMin && event.x <= bounds.xMax && event.y >= bounds.yMin && event.y <= bounds.yMax)
            platform::runtime::Runtime::getInstance().requestQuit();
        return true;
    });
    popup_ = popup;
}

}  // namespace pellux::common
