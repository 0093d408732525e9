// Protected calls for the developer (`SAVE_CALL`): once `init` has run, the toolkit's buttons and
// sliders call their callbacks through `saveCall`. In a release build an error in the callback
// goes on to the caller. In a debug build it is caught: on the development simulator (the system's
// environment "simulator", noted once) it is logged in three lines (">>>>>> SAVE_CALL verbose
// error log:", the message, the stack trace); on a device the error popup of the last error is
// replaced by a new one on top of the stage, with the message, the stack trace and an "exit"
// button that quits the program, and the same three lines are logged.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/display_object.h"

namespace pellux::common {

class DebugErrorPopup {
public:
    static constexpr const char* logHeader = ">>>>>> SAVE_CALL verbose error log:";

    static DebugErrorPopup& getInstance();

    // Defines `SAVE_CALL`; true.
    bool init();
    bool isDefined() const { return defined_; }
    // Runs `fn`; an error in it is handled as above.
    void saveCall(const std::function<void()>& fn);
    // Whether errors are caught (a debug build); tests choose.
    void setDebug(bool debug) { debug_ = debug; }

    // The popup of the last error on a device, if it stands.
    platform::display::GroupPtr popup() const { return popup_.lock(); }

private:
    DebugErrorPopup();
    friend std::default_delete<DebugErrorPopup>;
    friend void callThroughSaveCall(const std::function<void()>& fn);
    void report(const std::string& message, const std::string& trace);
    void showPopup(const std::string& message, const std::string& trace);

    bool defined_ = false;
    bool debug_;
    bool simulator_;
    std::weak_ptr<platform::display::Group> popup_;
};

// Calls `fn` through `SAVE_CALL` once `init` has defined it, else directly: the toolkit's buttons
// and sliders call their callbacks so.
void callThroughSaveCall(const std::function<void()>& fn);

}  // namespace pellux::common
