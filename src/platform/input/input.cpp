/*
 * Sorts each touch event by finger id and passes on those that count, and gives keys their names
 * and native codes. In `touch`, a finger belongs to a native text field, is cancelled by a hold,
 * is ignored, or is active; only active ones reach the observers, then `dispatch`, then perhaps
 * `tap`. The id sets remember that choice from one event to the next, so a finger's events must
 * come in order and close with `ended` or `cancelled`.
 */
#include "platform/input/input.h"

#include "platform/singleton.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/native/textfield.h"
#include "platform/native/textfield_view.h"
#include "platform/runtime/runtime.h"

namespace platform::input {

namespace {

using InputSlot = platform::Singleton<Input, platform::SingletonTier::engine>;

}  // namespace

// SDL's codes for letters and digits are their ASCII characters, so the cast yields the name: 97
// becomes "a".
std::string keyNameForSdlKey(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    switch (key) {
        case SDLK_ESCAPE: return "back";
        // In a text field with the focus Backspace deletes; elsewhere it is the back key.
        case SDLK_BACKSPACE: return native::TextFields::getInstance().focused() ? "backspace" : "back";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "enter";
        case SDLK_SPACE: return "space";
        case SDLK_TAB: return "tab";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_MINUS: return "-";
        case SDLK_PERIOD: return ".";
        case SDLK_COMMA: return ",";
        case SDLK_SLASH: return "/";
        default: return "";
    }
}

// Whole names are looked up before single characters. Characters are matched in lower case only,
// so "A" gives 0; among the simulator's codes 0 is also the code of "a".
int nativeKeyCode(const std::string& keyName, bool windows) {
    // The simulator's codes of the character keys, by character.
    static const std::map<char, int> characterCodes = {
        {'a', 0},  {'s', 1},  {'d', 2},  {'f', 3},  {'h', 4},  {'g', 5},  {'z', 6},  {'x', 7},  {'c', 8},
        {'v', 9},  {'b', 11}, {'q', 12}, {'w', 13}, {'e', 14}, {'r', 15}, {'y', 16}, {'t', 17}, {'1', 18},
        {'2', 19}, {'3', 20}, {'4', 21}, {'6', 22}, {'5', 23}, {'9', 25}, {'7', 26}, {'-', 27}, {'8', 28},
        {'0', 29}, {'o', 31}, {'u', 32}, {'i', 34}, {'p', 35}, {'l', 37}, {'j', 38}, {'k', 40}, {',', 43},
        {'/', 44}, {'n', 45}, {'m', 46}, {'.', 47}};
    // Each pair holds the simulator's code, then the Windows one: "enter" gives 36 or 13.
    static const std::map<std::string, std::pair<int, int>> namedCodes = {
        {"enter", {36, 13}}, {"tab", {48, 9}},    {"space", {49, 32}}, {"backspace", {51, 8}},
        {"escape", {53, 27}}, {"back", {53, 27}}, {"left", {123, 37}}, {"right", {124, 39}},
        {"down", {125, 40}}, {"up", {126, 38}}};
    static const std::map<char, int> windowsPunctuation = {{'-', 189}, {',', 188}, {'.', 190}, {'/', 191}};
    if (const auto named = namedCodes.find(keyName); named != namedCodes.end()) {
        return windows ? named->second.second : named->second.first;
    }
    if (keyName.size() != 1) return 0;
    const char c = keyName[0];
    if (!windows) {
        const auto found = characterCodes.find(c);
        return found == characterCodes.end() ? 0 : found->second;
    }
    // "c" gives 2 + 65 = 67, the code of "C".
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (c >= '0' && c <= '9') return c;
    const auto found = windowsPunctuation.find(c);
    return found == windowsPunctuation.end() ? 0 : found->second;
}

// Backspace and Escape skip `keyNameForSdlKey`, which can name both "back"; Backspace would then
// report the escape key's 53 instead of 51.
int nativeKeyCodeForSdlKey(int key, bool windows) {
    switch (key) {
        case SDLK_BACKSPACE: return nativeKeyCode("backspace", windows);
        case SDLK_ESCAPE: return nativeKeyCode("escape", windows);
        default: return nativeKeyCode(keyNameForSdlKey(key), windows);
    }
}

bool windowsKeyCodes() { return runtime::Runtime::getInstance().system().platformName == "Win"; }

Input& Input::getInstance() {
    return InputSlot::get([] { return new Input(); });
}

void Input::resetForTests() { InputSlot::install(std::unique_ptr<Input>(new Input())); }

void Input::touch(int id, TouchPhase phase, double x, double y) {
    display::markStageChanged();
    const bool ending = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
    // The native text fields stand over the display and keep the touches that begin on them.
    if (phase == TouchPhase::began && !active_.count(id) && native::touchTextField(x, y)) {
        fieldTouches_.insert(id);
        return;
    }
    // The field keeps the finger until it lifts, even after it slides off the field.
    if (fieldTouches_.count(id)) {
        if (ending) fieldTouches_.erase(id);
        return;
    }
    const double now = runtime::Runtime::getInstance().getTimer();
    // `erase` makes the cancellation happen once. A finger still down then becomes ignored, so its
    // remaining moves and its end reach nobody.
    if (phase != TouchPhase::began && cancelling_.erase(id)) {
        cancel(id, x, y, now);
        if (!ending) ignored_.insert(id);
        return;
    }
    // The choice is made at `began` and lasts for the whole touch: with a hold until 1300, a
    // finger put down at 1299 stays ignored after 1300, while one put down at 1300 counts.
    if (phase == TouchPhase::began && now < heldUntil_) {
        ignored_.insert(id);
        return;
    }
    if (phase == TouchPhase::began) {
        // A repeated `began` of a finger already down passes this check and restarts it from the
        // new point.
        if (!multitouch_ && !active_.empty() && !active_.count(id)) {
            ignored_.insert(id);
            return;
        }
        ignored_.erase(id);
        active_[id] = {x, y};
    } else if (ignored_.count(id) || !active_.count(id)) {
        if (ending) ignored_.erase(id);
        return;
    }

    // The start is copied because the event and the tap test still need it after the erase.
    // Erasing before any handler runs means that a handler calling `holdTouches` on `ended` does
    // not mark this finished touch for cancelling.
    const ActiveTouch start = active_[id];
    if (ending) active_.erase(id);
    display::TouchEvent event;
    event.phase = phase;
    event.id = id;
    event.x = x;
    event.y = y;
    event.xStart = start.xStart;
    event.yStart = start.yStart;
    event.time = now;
    observers_.call(event);
    dispatch(event);

    // The limit is inclusive: from (100, 100) to (106, 108) is exactly 10 and still a tap. The tap
    // follows whether or not an object took the `ended` event.
    if (phase == TouchPhase::ended && std::hypot(x - start.xStart, y - start.yStart) <= tapSlop) tap(x, y);
}

// Holds never shorten each other: with one until 1300, a call at 1100 for 100 ms leaves 1300.
// Active touches are only marked here; `touch` cancels each at its next event.
void Input::holdTouches(double ms) {
    heldUntil_ = std::max(heldUntil_, runtime::Runtime::getInstance().getTimer() + ms);
    for (const auto& [id, start] : active_) cancelling_.insert(id);
}

double Input::holdRemainingMs() const {
    return std::max(0.0, heldUntil_ - runtime::Runtime::getInstance().getTimer());
}

// Does nothing for a finger that is not active. The start is read before the erase, which
// invalidates `found`.
void Input::cancel(int id, double x, double y, double now) {
    const auto found = active_.find(id);
    if (found == active_.end()) return;
    display::TouchEvent event;
    event.phase = TouchPhase::cancelled;
    event.id = id;
    event.x = x;
    event.y = y;
    event.xStart = found->second.xStart;
    event.yStart = found->second.yStart;
    event.time = now;
    active_.erase(found);
    observers_.call(event);
    // Only what holds the touch hears of its end; what appeared meanwhile never does.
    auto& stage = display::Stage::getInstance();
    if (const auto holder = stage.focus(id)) {
        event.target = holder;
        holder->dispatchTouch(event);
        // Letting go of the focus keeps a later touch with the same id from going to the old
        // holder.
        stage.setFocus(nullptr, id);
    }
}

// The event is taken by value so that `target` can change for each candidate. A focus holder's
// answer is final: even if it declines, neither the hit objects nor the global listeners are
// asked.
bool Input::dispatch(display::TouchEvent event) {
    auto& stage = display::Stage::getInstance();
    if (const auto focused = stage.focus(event.id)) {
        event.target = focused;
        return focused->dispatchTouch(event);
    }
    for (const auto& object : stage.hitTest({event.x, event.y})) {
        event.target = object;
        if (object->dispatchTouch(event)) return true;
    }
    // Otherwise the global listeners would see the last object that declined as the target.
    event.target = nullptr;
    return globalTouch_.call(event);
}

// Hit-tests afresh at the lifting point and disregards the touch focus, so the tap can go to
// another object than the touch did. A tap that nobody takes is dropped.
void Input::tap(double x, double y) {
    display::markStageChanged();
    display::TapEvent event;
    event.x = x;
    event.y = y;
    for (const auto& object : display::Stage::getInstance().hitTest({x, y})) {
        event.target = object;
        if (object->dispatchTap(event)) return;
    }
}

bool Input::key(const KeyEvent& event) {
    display::markStageChanged();
    // The short circuit keeps a key consumed by an interceptor from the ordinary listeners.
    return interceptors_.call(event) || keys_.call(event);
}

}  // namespace platform::input
