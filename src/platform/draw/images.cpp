#include "platform/draw/images.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/draw/decode_worker.h"
#include "platform/files/files.h"
#include "platform/log.h"

namespace platform::draw {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Entry {
    ImageFile file;
    std::unique_ptr<SDL_Surface, SurfaceFree> owner;
};

std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// The surface of what the worker decoded, as the usual loading makes it of the same file.
SDL_Surface* surfaceOf(const DecodeWorker::Decoded& decoded) {
    const PngPixels& pixels = decoded.pixels;
    const Uint32 format = pixels.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 0, format);
    if (!surface) return nullptr;
    const std::size_t rowBytes = std::size_t(pixels.width) * pixels.channels;
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<unsigned char*>(surface->pixels) + std::size_t(y) * surface->pitch,
                    pixels.rows.data() + y * rowBytes, rowBytes);
    return surface;
}

// The surface decoded ahead for `path`, when its file is still the one decoded.
SDL_Surface* decodedAhead(const std::string& path, const std::string& file) {
    const auto decoded = DecodeWorker::getInstance().take(path);
    if (!decoded || stampOf(file) != decoded->stamp) return nullptr;
    return surfaceOf(*decoded);
}

}  // namespace

std::string resolveImagePath(const std::string& path) { return platform::files::resourcePath(path).string(); }

const ImageFile& imageFile(const std::string& path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second.file;

    Entry entry;
    entry.file.path = resolveImagePath(path);
    entry.owner.reset(decodedAhead(path, entry.file.path));
    std::error_code ec;
    if (!entry.owner && std::filesystem::is_regular_file(entry.file.path, ec)) {
        entry.owner.reset(IMG_Load(entry.file.path.c_str()));
        if (!entry.owner) platform::log(platform::LogLevel::error, "draw: image " + path + " could not be read: " + std::string(IMG_GetError()));
    }
    if (entry.owner) {
        entry.file.surface = entry.owner.get();
        entry.file.width = entry.owner->w;
        entry.file.height = entry.owner->h;
    }
    return cache().emplace(path, std::move(entry)).first->second.file;
}

void decodeAhead(const std::vector<std::string>& paths) {
    DecodeWorker& worker = DecodeWorker::getInstance();
    for (const std::string& path : paths)
        if (!cache().count(path) && !worker.holds(path)) worker.add(path, resolveImagePath(path));
}

}  // namespace platform::draw
