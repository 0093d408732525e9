// The back-key handler stack: screens, overlays and popups push a handler when they enter and
// pop it when they exit; the back key runs the top handler, and with none it asks whether to
// leave the game. In ignore mode the key only announces itself with "backButtonPressed".
//
// The key listener exists on Android, Windows Phone and on the desktop in every build kind,
// where the input layer reports Escape, and Backspace while no text field has the focus, as
// "back"; the development simulator also takes "b", and its other keys go on to the lifecycle's
// typed key words.
#pragma once

#include <functional>
#include <string>

#include "platform/display/events.h"
#include "qvlib/eventdispatcher.h"
#include "util/functionstack.h"

namespace platform::input {
struct KeyEvent;
}

namespace ui::common {

class NavControllerV3;

class BackButtonManager : public qvlib::EventDispatcher {
public:
    using BackFn = std::function<void()>;
    using ButtonChecker = std::function<bool(const std::string& buttonName)>;

    static BackButtonManager& getInstance();
    static void resetForTests();
    ~BackButtonManager() override;

    void setNavigationController(NavControllerV3* nav) { nav_ = nav; }
    void setHWButtonCheckerFn(ButtonChecker checker) { checker_ = std::move(checker); }
    void pushExitFn();
    void pushNopFn();
    void pushCustomFn(BackFn fn);
    void popFn();
    void clear();
    void setBackButtonIgnoreStatus(bool ignore) { ignore_ = ignore; }
    bool backButtonIgnoreStatus() const { return ignore_; }
    // What the back key would run now.
    BackFn getCurrentBackFn() const;
    std::size_t size() const { return stack_.getSize(); }

    // The release of the back key: in ignore mode emits "backButtonPressed", else runs the
    // current handler.
    void onBackKey();
    // One key event of the input layer; true when it was the back key (which is consumed).
    bool handleKey(const platform::input::KeyEvent& event);

private:
    BackButtonManager();

    NavControllerV3* nav_ = nullptr;
    util::FunctionStack stack_;
    ButtonChecker checker_;
    bool ignore_ = false;
    platform::display::HandlerId keyListener_ = 0;
};

}  // namespace ui::common
