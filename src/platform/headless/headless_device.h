// The headless back end: no window; the display list is drawn by a software renderer into an
// offscreen surface, from which snapshots are written. It has no input of its own.
#pragma once

#include <memory>

#include "platform/app/device.h"
#include "platform/draw/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace platform::headless {

class HeadlessDevice : public app::Device {
public:
    // A surface of that many pixels, or nullptr (logged) when it cannot be made.
    static std::unique_ptr<HeadlessDevice> create(int pixelWidth = 320, int pixelHeight = 480);
    ~HeadlessDevice() override;
    HeadlessDevice(const HeadlessDevice&) = delete;
    HeadlessDevice& operator=(const HeadlessDevice&) = delete;

    draw::Backend& drawing() override { return *drawing_; }
    void pollEvents() override {}

private:
    HeadlessDevice(SDL_Surface* surface, SDL_Renderer* renderer);
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<draw::SdlRenderer> drawing_;
};

}  // namespace platform::headless
