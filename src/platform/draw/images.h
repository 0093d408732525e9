// Image files, loaded once per path and shared by every renderer. A file that is missing or
// cannot be decoded is remembered as missing; the display list draws a placeholder for it (and
// says so in the log, platform/display/image). Files about to be shown can be decoded ahead on a
// worker thread (platform/draw/decode_worker); the surface is still made on the main thread, at
// the first use, and a file not decoded by then is loaded at once.
#pragma once

#include <string>
#include <vector>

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

// Starts decoding the images at `paths` that are not loaded yet, off the main thread. What the
// first use of each then finds is what it would have loaded itself: a file the worker could not
// decode, or one changed since, is loaded at once (and a fault logged) as without.
void decodeAhead(const std::vector<std::string>& paths);

}  // namespace platform::draw
