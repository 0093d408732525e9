/*
 * Keeps a cache of decoded pictures under the path string as the caller gave it, filled on the
 * first request. A request takes the pixels the worker has ready, if they still match the file,
 * and otherwise reads the file with SDL_image. Failures are cached like successes, so a bad file
 * is not read or logged again.
 */
#include "platform/draw/images.h"

#include <SDL2/SDL_image.h>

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

// Members are destroyed in reverse order, so the surface goes before the pixels it points into.
struct Entry {
    ImageFile file;
    std::vector<unsigned char> pixels;  // those of a file decoded ahead, which its surface stands on
    std::unique_ptr<SDL_Surface, SurfaceFree> owner;
};

std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// A surface over the pixels the worker decoded, as the usual loading makes it of the same file;
// the entry keeps the pixels.
void adoptDecodedAhead(Entry& entry, const std::string& path) {
    auto decoded = DecodeWorker::getInstance().take(path);
    // If the file changed after it was decoded, the entry stays without a surface and imageFile
    // loads the file itself.
    if (!decoded || stampOf(entry.file.path) != decoded->stamp) return;
    entry.pixels = std::move(decoded->pixels.rows);
    const PngPixels& p = decoded->pixels;
    entry.owner.reset(SDL_CreateRGBSurfaceWithFormatFrom(entry.pixels.data(), p.width, p.height, p.channels * 8, p.pitch,
                                                         p.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
}

}  // namespace

std::string resolveImagePath(const std::string& path) { return platform::files::resourcePath(path).string(); }

const ImageFile& imageFile(const std::string& path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second.file;

    Entry entry;
    entry.file.path = resolveImagePath(path);
    adoptDecodedAhead(entry, path);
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
    // Moving the entry leaves the vector's buffer in place, so the surface's pixel pointer stays
    // good; map nodes do not move either, so the returned reference outlasts later insertions.
    return cache().emplace(path, std::move(entry)).first->second.file;
}

void decodeAhead(const std::vector<std::string>& paths) {
    DecodeWorker& worker = DecodeWorker::getInstance();
    for (const std::string& path : paths)
        if (!cache().count(path) && !worker.holds(path)) worker.add(path, resolveImagePath(path));
}

}  // namespace platform::draw
