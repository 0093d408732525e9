// Copies of pictures at the size and in the colour they are drawn at, so that a software renderer
// copies them 1:1 and unmodulated.
//
// SDL's software renderer draws an upright textured rectangle as a blit: at the texture's own size
// a plain copy, at any other a scaled one, which is several times slower, blends with another
// rounding and, under a clip, samples the part the clip leaves at its own rounding (so the picture
// shifts by a texel where a clip cuts it). A blit with a tint (a text's colour, a faded picture's
// opacity) runs SDL's generic modulating blender, three times slower than its plain blend. A
// picture drawn at the same whole-pixel size and tint in more than one frame gets a copy at that
// size with the tint in its pixels, made once by the same nearest sampling and modulation SDL's
// blits use; from then on it is copied 1:1 without a tint, also where a clip cuts it. A size or a
// tint seen in one frame only (a tween passing through) gets none kept (the renderer makes it for
// that drawing only), nor does a copy larger than `keepsCopy` allows. Copies and sightings not
// used for `lifetime` frames are released.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/draw/geometry.h"

struct SDL_Surface;
struct SDL_Texture;

namespace platform::draw {

// A box of whole output pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

// The whole output pixels an upright picture covers when its box is mapped by `toPixels`: each
// corner taken down to a whole pixel (as the renderer hands rectangles to SDL). None for a turned,
// skewed or mirrored picture, or one too far off to count in whole pixels.
std::optional<PixelBox> uprightPixels(const Affine& toPixels, const Bounds& box);

// Whether a copy of that many pixels is kept on an output of that size: at most twice the output
// a side and two outputs' worth of pixels.
bool keepsCopy(int width, int height, int outputWidth, int outputHeight);

// A colour a picture's pixels are multiplied by, as SDL's colour and alpha modulation takes it.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
    auto operator<=>(const Tint&) const = default;
};

// The boxes, a few rows high each, that hold every pixel of a picture's part that is not wholly
// transparent, in the picture's own pixels: blended, nothing outside them changes a pixel, so
// only they are drawn. Null where they are not known (draw the whole part).
using ShownBands = std::shared_ptr<const std::vector<PixelBox>>;
inline constexpr int bandRows = 8;
ShownBands shownBands(SDL_Surface* pixels, const PixelBox& from);

// Scales the part `from` of `pixels` to width x height into the top-left corner of a streaming
// texture, as SDL's scaled blit samples it, the tint taken into the pixels as SDL's modulating
// blit takes it; whether it could, whether every pixel made is opaque, and if not, the bands
// of it that show.
struct Scaled {
    bool done = false;
    bool opaque = false;
    ShownBands shown;
};
Scaled scaleInto(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from, int width, int height, Tint tint);

// Whether every pixel of the part `from` of `pixels` is opaque: drawn untinted and unfaded, it
// replaces what lies under it, so it needs no blending.
bool opaque(SDL_Surface* pixels, const PixelBox& from);

class ScaledCopies {
public:
    // Frames a copy or a sighting is kept without being used.
    static constexpr std::uint64_t lifetime = 120;
    // The most pixels of copies made in one frame, so that a screen full of new pictures spreads
    // their making over some frames.
    static constexpr double madePerFrame = 320.0 * 480;

    struct Copy {
        SDL_Texture* texture = nullptr;  // nullptr: none (yet), or SDL could not make it
        bool opaque = false;
        std::uint64_t lastFrame = 0;
        ShownBands shown;  // of the copy, unless opaque
    };
    // What a picture's part at its own size is made of.
    struct Part {
        bool opaque = false;
        ShownBands shown;  // in the picture's pixels, unless opaque
    };

    // `makeTexture` makes a streaming texture of that size for a copy (nullptr when it cannot).
    using MakeTexture = std::function<SDL_Texture*(int width, int height)>;
    explicit ScaledCopies(MakeTexture makeTexture) : makeTexture_(std::move(makeTexture)) {}
    ~ScaledCopies() { clear(); }
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // The copy of the part `from` (texels) of `texture` at width x height in `tint`, for a drawing
    // in frame `frame`: made from `pixels`, the surface the texture was made from, once that size
    // and tint were seen in an earlier frame, and only when `make` (the copy is to be drawn now)
    // and the copies made in this frame leave room for it (`madePerFrame` pixels). No texture while
    // there is none; the use counts as a sighting either way.
    Copy copy(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from, int width, int height, Tint tint,
              std::uint64_t frame, bool make);
    // Whether the part `from` of `texture` (made from `pixels`) is opaque and which of it shows,
    // found once.
    const Part& part(SDL_Texture* texture, SDL_Surface* pixels, const PixelBox& from);
    // Drops the copies of a texture about to be destroyed.
    void forget(SDL_Texture* texture);
    // Drops what was not used for `lifetime` frames up to `frame`.
    void release(std::uint64_t frame);
    void clear();
    std::size_t count() const { return copies_.size(); }

private:
    struct Key {
        SDL_Texture* texture;
        int x, y, w, h;  // the part of the texture
        int width, height;
        Tint tint;
        auto tied() const { return std::tie(texture, x, y, w, h, width, height, tint); }
        bool operator<(const Key& o) const { return tied() < o.tied(); }
    };
    struct Sighting {
        std::uint64_t firstFrame = 0;
        std::uint64_t lastFrame = 0;
    };

    MakeTexture makeTexture_;
    std::map<Key, Copy> copies_;
    std::map<Key, Sighting> sightings_;
    std::map<Key, Part> parts_;  // the drawn size left 0, untinted
    std::uint64_t madeIn_ = 0;  // the frame the last copy was made in
    double madeThen_ = 0;       // and the pixels of the copies made in it
};

}  // namespace platform::draw
