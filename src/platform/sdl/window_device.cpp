/*
 * Opens an SDL window and turns its events into calls on the rest of the engine. Each pollEvents()
 * first matches SDL's text input to the field focus, then drains the queue through handle(), which
 * passes sizes to the stage, focus changes and quitting to the runtime, the pointer to `pinch_`,
 * and text and keys to the focused field or the input layer. Pointer positions go through
 * toContent() first, as SDL reports them in window units. `mouseDown_` and `suspended_` remember
 * what was last reported, so that touches and suspend/resume come in matched pairs.
 */
#include "platform/sdl/window_device.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/display/stage.h"
#include "platform/display/stage_changes.h"
#include "platform/input/input.h"
#include "platform/native/textfield.h"
#include "platform/runtime/runtime.h"
#include "platform/log.h"

namespace platform::sdl {

namespace {

using display::Stage;
using display::TouchPhase;
using runtime::AppEvent;
using runtime::Runtime;

// No value means the key does not edit; the caller may still find that it types a character. Both
// Enter keys count as one.
std::optional<native::EditKey> editKeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return native::EditKey::backspace;
        case SDLK_DELETE: return native::EditKey::forwardDelete;
        case SDLK_LEFT: return native::EditKey::left;
        case SDLK_RIGHT: return native::EditKey::right;
        case SDLK_HOME: return native::EditKey::home;
        case SDLK_END: return native::EditKey::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return native::EditKey::enter;
        default: return std::nullopt;
    }
}

// The keys that type a character (letters, digits, the space) belong to the focused field.
bool typesCharacter(const std::string& keyName) { return keyName.size() == 1 || keyName == "space"; }

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::create(const char* title, double scale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        platform::log(platform::LogLevel::error, "sdl: no display: " + std::string(SDL_GetError()));
        return nullptr;
    }
    // Rounded to whole window units: a 320 x 480 surface at scale 1.5 opens at 480 x 720.
    const int width = static_cast<int>(std::lround(Stage::contentWidth * scale));
    const int height = static_cast<int>(std::lround(Stage::contentHeight * scale));
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Null as well when the window failed, so one test below covers both failures. The error text
    // is logged before the clean-up, whose SDL calls could replace it.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        platform::log(platform::LogLevel::error, "sdl: no window: " + std::string(SDL_GetError()));
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique. From here on the destructor
    // releases the window, the renderer and the subsystems.
    auto device = std::unique_ptr<WindowDevice>(new WindowDevice(window, renderer));
    // Tells the stage its size before the first frame, without waiting for a resize event.
    device->updateScreenSize();
    return device;
}

WindowDevice::WindowDevice(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), drawing_(std::make_unique<draw::SdlRenderer>(renderer)) {}

WindowDevice::~WindowDevice() {
    // Released by hand because members are destroyed only after this body has run, when the SDL
    // renderer that `drawing_` draws with would already be gone. The rest follows in reverse order
    // of creation.
    drawing_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowDevice::updateScreenSize() {
    int w = 0, h = 0;
    // Asks for output pixels, not window units; on a high-density screen the two differ, and
    // toContent() relies on the stage knowing pixels.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Stage::getInstance().setScreenSize(w, h);
}

void WindowDevice::pollEvents() {
    // The system's text input (and its input method) runs while a native field has the focus.
    const bool typing = native::TextFields::getInstance().focused() != nullptr;
    // Compares with SDL's own state, so input is started or stopped only when the focus has
    // changed. A field focused by an event in the loop below gets text input from the next poll
    // on.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A typed letter, a key or a moved window may change what is drawn.
        display::markStageChanged();
        handle(event);
    }
}

void WindowDevice::waitForEvent(int maxMs) {
    if (maxMs <= 0) return;
    // SDL waits on a video driver without a wait of its own (the dummy and offscreen ones) by
    // polling every millisecond; those drivers deliver no input, so a plain sleep does.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null when no video driver is running, and a std::string must not be built
    // from null.
    const std::string name = driver ? driver : "";
    if (name == "dummy" || name == "offscreen") {
        app::Device::waitForEvent(maxMs);
        return;
    }
    // A null event leaves the event in the queue for `pollEvents`.
    SDL_WaitEventTimeout(nullptr, maxMs);
}

// A focused field takes the editing keys (repeats too) and the keys that type; the rest, such
// as Escape, stay keys of the game.
bool WindowDevice::editFocusedField(const SDL_KeyboardEvent& key) {
    native::TextField* field = native::TextFields::getInstance().focused();
    if (!field) return false;
    const auto edit = editKeyFor(key.keysym.sym);
    // Only the press edits, but the release is claimed as well, so the game does not see an "up"
    // for a Backspace whose "down" went to the field.
    if (edit && key.type == SDL_KEYDOWN) field->press(*edit);
    // Character keys are merely kept from the game here; their text arrives separately as
    // SDL_TEXTINPUT.
    return edit || typesCharacter(input::keyNameForSdlKey(key.keysym.sym));
}

draw::Point WindowDevice::toContent(int windowX, int windowY) const {
    // Window coordinates differ from output pixels on high-density screens.
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    // In a 480-wide window with 960 output pixels, x = 240 becomes pixel 480, which the stage then
    // maps to content. The cast to double keeps fractions that integer division would drop.
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    return Stage::getInstance().pixelsToContent(
        {windowX * static_cast<double>(pixelW) / windowW, windowY * static_cast<double>(pixelH) / windowH});
}

// Control held while pressing pinches about the press point.
void WindowDevice::mouse(TouchPhase phase, int windowX, int windowY) {
    // Control is read afresh at each phase, so `pinch_` is told its present state on moves and
    // releases too.
    pinch_.mouse(phase, toContent(windowX, windowY), (SDL_GetModState() & KMOD_CTRL) != 0);
}

void WindowDevice::wheel(double steps) {
    int windowX = 0, windowY = 0;
    // Gives the pointer in window units, like the button events, so the same conversion applies.
    SDL_GetMouseState(&windowX, &windowY);
    pinch_.wheel(toContent(windowX, windowY), steps);
}

void WindowDevice::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Runtime::getInstance().requestQuit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) display::markStagePictureLost();
            // The flag lets one suspend through until the focus returns, and a focus gained
            // without an earlier loss, as when the window first opens, sends no resume.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !suspended_) {
                suspended_ = true;
                Runtime::getInstance().dispatchSystemEvent(AppEvent::suspend);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && suspended_) {
                suspended_ = false;
                Runtime::getInstance().dispatchSystemEvent(AppEvent::resume);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            mouse(TouchPhase::began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Moves without a pressed button are dropped, since a touch has no hovering.
            if (mouseDown_) mouse(TouchPhase::moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is ignored, so "ended" never comes without a
            // "began".
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            mouse(TouchPhase::ended, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL:
            // The wheel rests while a press is held, so the two do not drive `pinch_` at once. A
            // flipped wheel reports the opposite sign, which is undone here: -1 becomes 1.
            if (!mouseDown_) wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_TEXTINPUT:
            if (auto* field = native::TextFields::getInstance().focused()) field->type(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The field is asked before repeats are dropped, so a held Backspace keeps deleting
            // there, while the game gets a single "down" for a held key.
            if (editFocusedField(event.key) || event.key.repeat) break;
            const std::string name = input::keyNameForSdlKey(event.key.keysym.sym);
            if (name.empty()) break;
            // Shift is taken from the event itself, as it was when the key moved, not as it is
            // when the queue is read.
            input::Input::getInstance().key({event.type == SDL_KEYDOWN ? "down" : "up", name,
                                             input::nativeKeyCodeForSdlKey(event.key.keysym.sym, input::windowsKeyCodes()),
                                             (event.key.keysym.mod & KMOD_SHIFT) != 0});
            break;
        }
        default:
            break;
    }
}

}  // namespace platform::sdl
