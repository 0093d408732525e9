/*
 * Loads an image through SDL_image, converts it to one known pixel format and copies it into a
 * tightly packed Picture.
 */
#include "support/png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>

namespace support {

Picture readPng(const std::string& file) {
    using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) return {};
    // Files come in many layouts; after this conversion a pixel is one 32-bit value, 0xAARRGGBB.
    const SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), &SDL_FreeSurface);
    if (!argb) return {};
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows lie pitch bytes apart, which may be more than width * 4.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) pixels.push_back(row[x] & 0xffffff);
    }
    return Picture(argb->w, argb->h, std::move(pixels));
}

}  // namespace support
