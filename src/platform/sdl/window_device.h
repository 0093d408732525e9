// The window back end: a resizable window that shows the 320 x 480 content surface scaled
// letterbox. The mouse is touch 1 (Control + drag and the wheel pinch, see
// input/pinch_emulation.h); keys go to the input layer (Escape and Backspace are the
// back key), except those a focused native text field takes, which also gets the system's text
// input; losing and regaining the focus suspend and resume the app; closing it exits.
#pragma once

#include <memory>

#include "platform/app/device.h"
#include "platform/display/events.h"
#include "platform/draw/sdl_renderer.h"
#include "platform/input/pinch_emulation.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform::sdl {

class WindowDevice : public app::Device {
public:
    // Window pixels per design unit when the options ask for none.
    static constexpr double defaultScale = 1.5;

    // Opens the window at `scale` times the design size, or gives nullptr (logged) when there
    // is no display.
    static std::unique_ptr<WindowDevice> create(const char* title, double scale = defaultScale);
    ~WindowDevice() override;
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;

    draw::Backend& drawing() override { return *drawing_; }
    void pollEvents() override;
    void waitForEvent(int maxMs) override;

private:
    WindowDevice(SDL_Window* window, SDL_Renderer* renderer);
    void handle(const SDL_Event& event);
    bool editFocusedField(const SDL_KeyboardEvent& key);
    void updateScreenSize();
    draw::Point toContent(int windowX, int windowY) const;
    void mouse(display::TouchPhase phase, int windowX, int windowY);
    void wheel(double steps);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<draw::SdlRenderer> drawing_;
    bool mouseDown_ = false;
    input::PinchEmulation pinch_;
    bool suspended_ = false;
};

}  // namespace platform::sdl
