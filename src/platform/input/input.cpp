#include "platform/input/input.h"

#include "platform/singleton.h"

#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <memory>

#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/native/textfield.h"
#include "platform/native/textfield_view.h"
#include "platform/runtime/runtime.h"

namespace platform::input {

namespace {

using Slot = platform::Singleton<Input, platform::SingletonTier::engine>;

}  // namespace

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
        default: return "";
    }
}

Input& Input::getInstance() {
    return Slot::get([] { return new Input(); });
}

void Input::resetForTests() { Slot::install(std::unique_ptr<Input>(new Input())); }

void Input::touch(int id, TouchPhase phase, double x, double y) {
    display::markStageChanged();
    const bool ending = phase == TouchPhase::ended || phase == TouchPhase::cancelled;
    // The native text fields stand over the display and keep the touches that begin on them.
    if (phase == TouchPhase::began && !active_.count(id) && native::touchTextField(x, y)) {
        fieldTouches_.insert(id);
        return;
    }
    if (fieldTouches_.count(id)) {
        if (ending) fieldTouches_.erase(id);
        return;
    }
    if (phase == TouchPhase::began) {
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

    const ActiveTouch start = active_[id];
    if (ending) active_.erase(id);
    display::TouchEvent event;
    event.phase = phase;
    event.id = id;
    event.x = x;
    event.y = y;
    event.xStart = start.xStart;
    event.yStart = start.yStart;
    event.time = runtime::Runtime::getInstance().getTimer();
    observers_.call(event);
    dispatch(event);

    if (phase == TouchPhase::ended && std::hypot(x - start.xStart, y - start.yStart) <= tapSlop) tap(x, y);
}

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
    event.target = nullptr;
    return globalTouch_.call(event);
}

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
    return interceptors_.call(event) || keys_.call(event);
}

}  // namespace platform::input
