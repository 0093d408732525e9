#include "platform/draw/images.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <map>
#include <memory>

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

}  // namespace

std::string resolveImagePath(const std::string& path) { return platform::files::resourcePath(path).string(); }

const ImageFile& imageFile(const std::string& path) {
    static std::map<std::string, Entry> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second.file;

    Entry entry;
    entry.file.path = resolveImagePath(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(entry.file.path, ec)) {
        entry.owner.reset(IMG_Load(entry.file.path.c_str()));
        if (!entry.owner) platform::log(platform::LogLevel::error, "draw: image " + path + " could not be read: " + std::string(IMG_GetError()));
    }
    if (entry.owner) {
        entry.file.surface = entry.owner.get();
        entry.file.width = entry.owner->w;
        entry.file.height = entry.owner->h;
    }
    return cache.emplace(path, std::move(entry)).first->second.file;
}

}  // namespace platform::draw
