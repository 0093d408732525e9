/*
 * Decides when a picture drawn at some size and tint gets its own texture, makes that texture, and
 * works out which of its pixels need drawing. A request goes through ScaledCopies::copy: the first
 * frame leaves a sighting, a later one turns it into a copy through scaleInto, and further ones
 * find it in the map. Entries are keyed by texture pointer, so forget has to run before a texture
 * is destroyed. The frame number passed in drives both the per-frame making budget and the release
 * of unused entries, so it must not run backwards.
 */
#include "platform/draw/scaled_copies.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::draw {

namespace {

// Past this many pixels off the output a corner no longer fits the rectangle SDL takes.
constexpr double farthestCorner = 1 << 28;

// A corner a rounding error short of a whole pixel counts as on it.
int wholePixel(double v) { return static_cast<int>(std::floor(v + 1e-6)); }

// Destroys and drops the copies that `drops` picks.
template <class Copies, class Drops>
void destroyWhere(Copies& copies, Drops drops) {
    for (auto it = copies.begin(); it != copies.end();) {
        if (!drops(*it)) {
            ++it;
            continue;
        }
        // A copy that could not be made is kept as an entry without a texture.
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = copies.erase(it);
    }
}

}  // namespace

std::optional<PixelBox> uprightPixels(const Affine& toPixels, const Bounds& box) {
    if (toPixels.b != 0 || toPixels.c != 0 || toPixels.a <= 0 || toPixels.d <= 0) return std::nullopt;
    const Point a = toPixels.apply({box.xMin, box.yMin}), b = toPixels.apply({box.xMax, box.yMax});
    for (const double v : {a.x, a.y, b.x, b.y}) {
        // Written as a negated "less than" so that a NaN corner is refused too.
        if (!(std::abs(v) < farthestCorner)) return std::nullopt;
    }
    // Both corners are floored and the size is their difference, so pictures that share an edge
    // neither overlap nor leave a gap. A box from 10.6 to 20.4 starts at 10 and is 20 - 10 = 10
    // wide; one from 10.2 to 10.8 gets width 0, which keepsCopy refuses.
    const int x0 = wholePixel(a.x), y0 = wholePixel(a.y);
    return PixelBox{x0, y0, wholePixel(b.x) - x0, wholePixel(b.y) - y0};
}

// The area is counted in doubles so that it cannot overflow an int. On a 320x480 output, 640x960
// passes the side limits, but its 614400 pixels exceed the 307200 allowed.
bool keepsCopy(int width, int height, int outputWidth, int outputHeight) {
    return width > 0 && height > 0 && width <= 2 * outputWidth && height <= 2 * outputHeight &&
           static_cast<double>(width) * height <= 2.0 * outputWidth * outputHeight;
}

Scaled scaleInto(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from, int width, int height, Tint tint) {
    const SDL_Rect corner{0, 0, width, height};
    SDL_Surface* scaled = nullptr;
    if (SDL_LockTextureToSurface(texture, &corner, &scaled) != 0) return {};
    // The source's pixels as they stand, sampled nearest as SDL's scaled blit samples them and
    // multiplied by the tint as its modulating blit does before it blends.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    // The source surface's blend mode and modulation are saved here and put back after the blit,
    // because its other users rely on them. With blending off, alpha is written into the copy
    // instead of being mixed with what the texture held.
    SDL_GetSurfaceBlendMode(pixels, &mode);
    SDL_GetSurfaceColorMod(pixels, &r, &g, &b);
    SDL_GetSurfaceAlphaMod(pixels, &a);
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(pixels, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(pixels, tint.a);
    SDL_Rect part{from.x, from.y, from.width, from.height};
    Scaled result;
    result.done = SDL_BlitScaled(pixels, &part, scaled, nullptr) == 0;
    SDL_SetSurfaceBlendMode(pixels, mode);
    SDL_SetSurfaceColorMod(pixels, r, g, b);
    SDL_SetSurfaceAlphaMod(pixels, a);
    // The locked surface belongs to the texture and is gone after the unlock, so its pixels are
    // examined before that.
    result.opaque = result.done && opaque(scaled, {0, 0, width, height});
    if (result.done && !result.opaque) result.shown = shownBands(scaled, {0, 0, width, height});
    SDL_UnlockTexture(texture);
    return result;
}

// Null means the pixels could not be examined, while an empty list means that nothing shows.
ShownBands shownBands(SDL_Surface* pixels, const PixelBox& from) {
    const SDL_PixelFormat& format = *pixels->format;
    if (format.BytesPerPixel != 4 || format.Amask == 0 || SDL_HasColorKey(pixels) || SDL_MUSTLOCK(pixels)) return nullptr;
    auto bands = std::make_shared<std::vector<PixelBox>>();
    const int bottom = from.y + from.height, right = from.x + from.width;
    for (int top = from.y; top < bottom; top += bandRows) {
        // The leftmost and the rightmost pixel that shows in the band's rows.
        int first = right, last = from.x - 1;
        for (int y = top; y < std::min(top + bandRows, bottom); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                              static_cast<std::ptrdiff_t>(y) * pixels->pitch);
            for (int x = from.x; x < first; ++x) {
                if (row[x] & format.Amask) {
                    first = x;
                    break;
                }
            }
            for (int x = right - 1; x > last && x >= first; --x) {
                if (row[x] & format.Amask) {
                    last = x;
                    break;
                }
            }
        }
        if (last < first) continue;
        const PixelBox band{first, top, last + 1 - first, std::min(top + bandRows, bottom) - top};
        // Bands of one width one under the other are drawn as one.
        if (!bands->empty() && bands->back().x == band.x && bands->back().width == band.width &&
            bands->back().y + bands->back().height == band.y) {
            bands->back().height += band.height;
        } else {
            bands->push_back(band);
        }
    }
    return bands;
}

bool opaque(SDL_Surface* pixels, const PixelBox& from) {
    const SDL_PixelFormat& format = *pixels->format;
    // Without an alpha mask or a colour key the pixels are opaque, except that palette entries may
    // carry alpha of their own.
    if (format.Amask == 0 && !SDL_HasColorKey(pixels)) return format.palette == nullptr;
    // Formats this loop cannot read count as not opaque, which merely costs the caller a blend.
    if (format.BytesPerPixel != 4 || SDL_HasColorKey(pixels) || SDL_MUSTLOCK(pixels)) return false;
    for (int y = from.y; y < from.y + from.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        for (int x = from.x; x < from.x + from.width; ++x) {
            if ((row[x] & format.Amask) != format.Amask) return false;
        }
    }
    return true;
}

ScaledCopies::Copy ScaledCopies::copy(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from, int width,
                                      int height, Tint tint, std::uint64_t frame, bool make) {
    const Key key{texture, from.x, from.y, from.width, from.height, width, height, tint};
    if (const auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastFrame = frame;
        return it->second;
    }
    const auto [seen, first] = sightings_.try_emplace(key, Sighting{frame, frame});
    seen->second.lastFrame = frame;
    // Seen first in frame 10, a size gets nothing for the rest of that frame, however often it is
    // drawn, and can be made from frame 11 on.
    if (first || seen->second.firstFrame == frame || !make || !pixels) return {};
    if (madeIn_ != frame) madeThen_ = 0;
    const double area = static_cast<double>(width) * height;
    // The first copy of a frame passes whatever its size, or one above the budget would never be
    // made. After a 300x300 copy (90000 pixels), a second would reach 180000, above 153600, so it
    // keeps its sighting and waits.
    if (madeThen_ > 0 && madeThen_ + area > madePerFrame) return {};
    madeIn_ = frame;
    madeThen_ += area;
    sightings_.erase(seen);

    Copy made{makeTexture_(width, height), false, frame};
    if (made.texture) {
        const Scaled scaled = scaleInto(made.texture, pixels, from, width, height, tint);
        made.opaque = scaled.opaque;
        made.shown = scaled.shown;
        if (!scaled.done) {
            SDL_DestroyTexture(made.texture);
            made.texture = nullptr;
        }
    }
    // A failed copy is stored too, so it is not tried again in every frame. The map owns the
    // texture; the caller's Copy only borrows it until forget, release or clear.
    copies_.emplace(key, made);
    return made;
}

// Without pixels the answer is "not opaque, bands unknown", and it is remembered like any other.
// The reference holds until forget or clear.
const ScaledCopies::Part& ScaledCopies::part(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from) {
    const Key key{texture, from.x, from.y, from.width, from.height, 0, 0, Tint{}};
    if (const auto it = parts_.find(key); it != parts_.end()) return it->second;
    Part part;
    part.opaque = pixels && opaque(pixels, from);
    if (pixels && !part.opaque) part.shown = shownBands(pixels, from);
    return parts_.emplace(key, std::move(part)).first->second;
}

// A new texture could get the same address and would otherwise match the old one's entries.
void ScaledCopies::forget(SDL_Texture* texture) {
    const auto ofIt = [texture](const auto& entry) { return entry.first.texture == texture; };
    destroyWhere(copies_, ofIt);
    std::erase_if(sightings_, ofIt);
    std::erase_if(parts_, ofIt);
}

// An entry last used in frame 100 survives release(220) and goes at release(221). Parts carry no
// frame and stay.
void ScaledCopies::release(std::uint64_t frame) {
    const auto unused = [frame](const auto& entry) { return frame - entry.second.lastFrame > lifetime; };
    destroyWhere(copies_, unused);
    std::erase_if(sightings_, unused);
}

void ScaledCopies::clear() {
    destroyWhere(copies_, [](const auto&) { return true; });
    sightings_.clear();
    parts_.clear();
}

}  // namespace platform::draw
