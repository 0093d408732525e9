// Image files, loaded once per path and shared by every renderer. A file that is missing or
// cannot be decoded is remembered as missing; the display list draws a placeholder for it (and
// says so in the log, platform/display/image).
#pragma once

#include <string>

struct SDL_Surface;

namespace platform::draw {

struct ImageFile {
    std::string path;  // the resolved path
    SDL_Surface* surface = nullptr;  // nullptr when missing
    int width = 0;
    int height = 0;
    bool found() const { return surface != nullptr; }
};

// A relative path names a resource (platform::files::resourcePath).
std::string resolveImagePath(const std::string& path);

// The image at `path`, loaded on first use.
const ImageFile& imageFile(const std::string& path);

}  // namespace platform::draw
