#include "platform/headless/headless_device.h"

#include <SDL2/SDL.h>


#include "platform/display/stage.h"
#include "platform/log.h"

namespace platform::headless {

std::unique_ptr<HeadlessDevice> HeadlessDevice::create(int pixelWidth, int pixelHeight) {
    // RGB888, as a window's surface is: the pictures, in formats with an alpha channel, are copied
    // into it by SDL's fast converting copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        platform::log(platform::LogLevel::error, "headless: no offscreen renderer: " + std::string(SDL_GetError()));
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    display::Stage::getInstance().setScreenSize(pixelWidth, pixelHeight);
    return std::unique_ptr<HeadlessDevice>(new HeadlessDevice(surface, renderer));
}

HeadlessDevice::HeadlessDevice(SDL_Surface* surface, SDL_Renderer* renderer)
    : surface_(surface), renderer_(renderer), drawing_(std::make_unique<draw::SdlRenderer>(renderer)) {}

HeadlessDevice::~HeadlessDevice() {
    drawing_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

}  // namespace platform::headless
