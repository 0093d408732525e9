// Touches and keys. A touch that begins on a native text field is the field's (see
// textfield_view). Other touches (in content coordinates) go to the object that holds the touch's
// focus, else to the objects under the point, top-most first, until one takes it; a touch that
// no object takes goes to the global touch listeners. A touch that ends near where it began is
// also a tap. Keys go to the key interceptors, then to the key listeners, each newest last, until
// one consumes the key.
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/display/events.h"
#include "platform/runtime/listener_list.h"

namespace platform::input {

using display::HandlerId;
using display::TouchPhase;

struct KeyEvent {
    std::string phase;    // "down" or "up"
    std::string keyName;  // "back" for Escape and Backspace, "a" ... "z", "0" ... "9", ...
                          // ("backspace" while a text field has the focus)
    int nativeKeyCode = 0;
    bool isShiftDown = false;
};

// The key name for an SDL key code; "" for keys that have none.
std::string keyNameForSdlKey(int sdlKeycode);
// The code the platform itself gives a key, by the key's name: the desktop simulator's codes
// (36 return, 48 tab, 51 delete, 53 escape, 123 to 126 the arrows, letters and digits by their
// place on the keyboard), or with `windows` the Windows virtual-key codes (13, 9, 8, 27, 37 to 40,
// letters and digits as their upper-case characters). "backspace" and "escape" name those keys,
// "back" the escape key. 0 for a name that has no code.
int nativeKeyCode(const std::string& keyName, bool windows);
// The same for an SDL key code.
int nativeKeyCodeForSdlKey(int sdlKeycode, bool windows);
// Whether the running platform reports the Windows codes (its name is "Win").
bool windowsKeyCodes();

class Input {
public:
    // How far (content units) a touch may travel and still count as a tap.
    static constexpr double tapSlop = 10;

    static Input& getInstance();
    static void resetForTests();

    void touch(int id, TouchPhase phase, double x, double y);
    // True when a listener consumed the key.
    bool key(const KeyEvent& event);

    HandlerId addKeyListener(display::HandlerList<KeyEvent>::Handler listener) { return keys_.add(std::move(listener)); }
    // A listener that hears keys before every listener added so far (a modal over the game).
    HandlerId addKeyInterceptor(display::HandlerList<KeyEvent>::Handler listener) {
        return interceptors_.add(std::move(listener));
    }
    bool removeKeyInterceptor(HandlerId id) { return interceptors_.remove(id); }
    bool removeKeyListener(HandlerId id) { return keys_.remove(id); }
    HandlerId addTouchListener(display::HandlerList<display::TouchEvent>::Handler listener) {
        return globalTouch_.add(std::move(listener));
    }
    bool removeTouchListener(HandlerId id) { return globalTouch_.remove(id); }
    // Observers see every touch before it is dispatched, whoever takes it; they cannot take it.
    platform::ListenerId addTouchObserver(std::function<void(const display::TouchEvent&)> observer) {
        return observers_.add(std::move(observer));
    }
    bool removeTouchObserver(platform::ListenerId id) { return observers_.remove(id); }

    // With multitouch off (the default) a second finger is ignored while one is down.
    void setMultitouch(bool enabled) { multitouch_ = enabled; }
    bool multitouch() const { return multitouch_; }

    // How long a popup or overlay that appears takes no touches.
    static constexpr double appearingHoldMs = 300;
    // Something modal appears: the touches under way meant the screen below, so their next event
    // reaches the object holding them as `cancelled` (what they pressed lets go, no tap) and
    // nothing after; touches that begin within `ms` from now go nowhere, to their end.
    void holdTouches(double ms = appearingHoldMs);
    // How long from now new touches still go nowhere (0 when they count).
    double holdRemainingMs() const;

private:
    Input() = default;
    bool dispatch(display::TouchEvent event);
    // Ends a touch under way with `cancelled` at the point.
    void cancel(int id, double x, double y, double now);
    void tap(double x, double y);

    struct ActiveTouch {
        double xStart = 0;
        double yStart = 0;
    };
    std::map<int, ActiveTouch> active_;
    std::set<int> ignored_;
    std::set<int> cancelling_;  // touches under way when a hold began
    double heldUntil_ = 0;      // runtime milliseconds
    std::set<int> fieldTouches_;  // touches that began on a native text field
    bool multitouch_ = false;
    display::HandlerList<KeyEvent> interceptors_;
    display::HandlerList<KeyEvent> keys_;
    display::HandlerList<display::TouchEvent> globalTouch_;
    platform::ListenerList<const display::TouchEvent&> observers_;
};

}  // namespace platform::input
