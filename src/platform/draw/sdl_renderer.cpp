#include "platform/draw/sdl_renderer.h"

#include "platform/draw/sdl_recording.h"
#include "platform/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::draw {

namespace {

// Text textures not drawn for this many frames are released.
constexpr std::uint64_t textTextureLifetime = 120;

// The most a textured piece may span, output pixels of its box times its farthest texel
// coordinate (a quarter of what overflows SDL's rasteriser), and how often a polygon is halved
// at most to get there.
constexpr double maxPixelsTimesTexel = 1 << 26;
constexpr int maxSplits = 16;

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Vertex vertex(const Affine& m, Point p, SDL_Color color, Point uv = {}) {
    const Point q = m.apply(p);
    return SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, color,
                      {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

SDL_Color sdlColor(Color c) { return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Tint tintOf(Color c) { return Tint{channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

std::vector<Point> boxCorners(const Bounds& b) {
    return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
}

// The part of a convex polygon on one side of the line x = edge (or y = edge), by
// Sutherland-Hodgman; texture coordinates follow the cut linearly, which is exact for an affine map.
template <typename Corner>
std::vector<Corner> cut(const std::vector<Corner>& polygon, bool alongX, double edge, bool keepAbove) {
    const auto at = [alongX](const Point& p) { return alongX ? p.x : p.y; };
    const auto inside = [&](const Point& p) { return keepAbove ? at(p) >= edge : at(p) <= edge; };
    std::vector<Corner> out;
    out.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const bool aIn = inside(a.pixel);
        if (aIn) out.push_back(a);
        if (aIn != inside(b.pixel)) {
            const double t = (edge - at(a.pixel)) / (at(b.pixel) - at(a.pixel));
            out.push_back({{a.pixel.x + (b.pixel.x - a.pixel.x) * t, a.pixel.y + (b.pixel.y - a.pixel.y) * t},
                           {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}});
        }
    }
    return out;
}

template <typename Corner>
std::vector<Corner> clipToBox(std::vector<Corner> polygon, const Bounds& box) {
    polygon = cut(polygon, true, box.xMin, true);
    polygon = cut(polygon, true, box.xMax, false);
    polygon = cut(polygon, false, box.yMin, true);
    return cut(polygon, false, box.yMax, false);
}

// The boxes a polygon's corners span on the output and in the texture.
template <typename Corner>
std::pair<Bounds, Bounds> extents(const std::vector<Corner>& polygon) {
    Bounds pixels{polygon[0].pixel.x, polygon[0].pixel.y, polygon[0].pixel.x, polygon[0].pixel.y};
    Bounds uv{polygon[0].uv.x, polygon[0].uv.y, polygon[0].uv.x, polygon[0].uv.y};
    for (const Corner& c : polygon) {
        pixels = pixels.united({c.pixel.x, c.pixel.y, c.pixel.x, c.pixel.y});
        uv = uv.united({c.uv.x, c.uv.y, c.uv.x, c.uv.y});
    }
    return {pixels, uv};
}

// Whether every edge of the polygon is upright or level.
template <typename Corner>
bool upright(const std::vector<Corner>& polygon) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i].pixel;
        const Point& b = polygon[(i + 1) % polygon.size()].pixel;
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// The size of a texture for a source of w x h pixels within the limit, keeping its proportions.
std::pair<int, int> fitted(int w, int h, int maxW, int maxH) {
    if (w <= maxW && h <= maxH) return {w, h};
    const double scale = std::min(static_cast<double>(maxW) / w, static_cast<double>(maxH) / h);
    return {std::clamp(static_cast<int>(w * scale), 1, maxW), std::clamp(static_cast<int>(h * scale), 1, maxH)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), copies_([this](int width, int height) { return makeStreamingTexture(width, height); }) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
    for (SDL_Texture* texture : recordedPassing_) SDL_DestroyTexture(texture);
    if (passing_) SDL_DestroyTexture(passing_);
    if (fill_) SDL_DestroyTexture(fill_);
    copies_.clear();
    for (auto& [path, entry] : images_) {
        SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.reduced);
    }
    for (auto& [key, entry] : texts_) {
        SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.pixels);
    }
}

void SdlRenderer::record(SdlRecording* into) {
    if (into) {
        for (SDL_Texture* texture : recordedPassing_) SDL_DestroyTexture(texture);
        recordedPassing_.clear();
    }
    recording_ = into;
}

int SdlRenderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::beginFrame(Color background) {
    ++frame_;
    pixelsSubmitted_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = sdlColor(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    if (recording_) recording_->calls.push_back({SdlRecording::Call::Kind::clear, c});
}

void SdlRenderer::beginFrameKeeping() {
    ++frame_;
    pixelsSubmitted_ = 0;
}

void SdlRenderer::fill(const Bounds& pixels, Color color) {
    const std::optional<Bounds> clip = clip_;
    setClip(std::nullopt);
    const SDL_Color c = sdlColor(color);
    const int x0 = static_cast<int>(std::floor(pixels.xMin)), y0 = static_cast<int>(std::floor(pixels.yMin));
    const SDL_Rect rect{x0, y0, static_cast<int>(std::ceil(pixels.xMax)) - x0, static_cast<int>(std::ceil(pixels.yMax)) - y0};
    // SDL fills, and copies between pictures of one pixel format, with stores that bypass the
    // cache, several times slower than its copy from another format; on a software output (of
    // RGB888 pixels) a box is filled by copying it from a picture of the colour in ARGB8888.
    if (SDL_Texture* colour = software_ && !recording_ ? fillTexture(rect.w, rect.h, tintOf(color)) : nullptr) {
        const SDL_Rect part{0, 0, rect.w, rect.h};
        SDL_SetTextureBlendMode(colour, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, colour, &part, &rect);
        SDL_SetTextureBlendMode(colour, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &rect);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    if (recording_) recording_->calls.push_back({SdlRecording::Call::Kind::fill, c, rect});
    setClip(clip);
}

SDL_Texture* SdlRenderer::fillTexture(int width, int height, Tint colour) {
    if (fill_ && colour == fillColour_ && width <= fillSize_.width && height <= fillSize_.height) return fill_;
    if (width <= 0 || height <= 0) return nullptr;
    if (fill_) SDL_DestroyTexture(fill_);
    fillSize_ = {std::max(width, fillSize_.width), std::max(height, fillSize_.height)};
    fill_ = makeStreamingTexture(fillSize_.width, fillSize_.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!fill_ || SDL_LockTexture(fill_, nullptr, &pixels, &pitch) != 0) {
        if (fill_) SDL_DestroyTexture(fill_);
        fill_ = nullptr;
        fillSize_ = {};
        return nullptr;
    }
    const Uint32 value = Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
    for (int y = 0; y < fillSize_.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
        std::fill(row, row + fillSize_.width, value);
    }
    SDL_UnlockTexture(fill_);
    fillColour_ = colour;
    return fill_;
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(renderer_);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > textTextureLifetime) {
            copies_.forget(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            SDL_FreeSurface(it->second.pixels);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    copies_.release(frame_);
}

void SdlRenderer::setClip(const std::optional<Bounds>& pixels) {
    if (!pixels) {
        clip_.reset();
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (recording_) recording_->calls.push_back({SdlRecording::Call::Kind::clip});
        return;
    }
    const int x0 = static_cast<int>(std::floor(pixels->xMin)), y0 = static_cast<int>(std::floor(pixels->yMin));
    const int x1 = static_cast<int>(std::ceil(pixels->xMax)), y1 = static_cast<int>(std::ceil(pixels->yMax));
    // SDL reads an empty clip rectangle as "no clip"; a one-pixel box off screen clips everything.
    const SDL_Rect rect = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    clip_ = Bounds{double(rect.x), double(rect.y), double(rect.x + rect.w), double(rect.y + rect.h)};
    SDL_RenderSetClipRect(renderer_, &rect);
    if (recording_) recording_->calls.push_back({SdlRecording::Call::Kind::clip, {}, rect});
}

void SdlRenderer::fillConvex(const Affine& toPixels, const std::vector<Point>& polygon, Color color) {
    if (polygon.size() < 3 || !shows(color)) return;
    std::vector<Corner> corners;
    corners.reserve(polygon.size());
    for (const Point& p : polygon) corners.push_back({toPixels.apply(p), {}});
    submitPolygon(std::move(corners), nullptr, color);
}

void SdlRenderer::submitPolygon(std::vector<Corner> polygon, SDL_Texture* texture, Color color) {
    // SDL rasterises with integer arithmetic: far-off corners would overflow it. A polygon with
    // only upright and level edges is cut to the clip as well, so that pixels nobody sees cost
    // nothing: the clip's edges lie between pixel centres and the cut adds no slanted edge, so it
    // draws the very pixels SDL's clipping would have kept. (A slanted edge cut anew would move
    // by SDL's rounding of the new corner.)
    Bounds area{0, 0, static_cast<double>(pixelWidth()), static_cast<double>(pixelHeight())};
    if (clip_ && upright(polygon)) area = area.intersected(*clip_);
    if (area.width() <= 0 || area.height() <= 0) return;
    const bool inside = std::all_of(polygon.begin(), polygon.end(), [&](const Corner& c) { return area.contains(c.pixel); });
    if (!inside) polygon = clipToBox(std::move(polygon), area);
    if (polygon.size() < 3) return;
    TextureSize size;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.width, &size.height);
    submitPiece(polygon, texture, size, color, 0);
}

void SdlRenderer::submitPiece(const std::vector<Corner>& polygon, SDL_Texture* texture, TextureSize size, Color color,
                              int splits) {
    // SDL's software rasteriser multiplies a triangle's area (in half pixels) by a texel
    // coordinate in 32 bits, which overflows for a triangle that is large on the output and
    // reaches far into a large texture: such a polygon is halved across its longer side until
    // each piece is small enough.
    if (texture && splits < maxSplits) {
        const auto [pixels, uv] = extents(polygon);
        const double texel = std::max(std::max(std::abs(uv.xMin), std::abs(uv.xMax)) * size.width,
                                      std::max(std::abs(uv.yMin), std::abs(uv.yMax)) * size.height);
        if (pixels.width() * pixels.height() * texel > maxPixelsTimesTexel) {
            const bool alongX = pixels.width() >= pixels.height();
            const double middle = alongX ? (pixels.xMin + pixels.xMax) / 2 : (pixels.yMin + pixels.yMax) / 2;
            for (const bool keepAbove : {false, true}) {
                const auto half = cut(polygon, alongX, middle, keepAbove);
                if (half.size() >= 3) submitPiece(half, texture, size, color, splits + 1);
            }
            return;
        }
    }
    double twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i].pixel;
        const Point& b = polygon[(i + 1) % polygon.size()].pixel;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    pixelsSubmitted_ += std::abs(twiceArea) / 2;
    // SDL draws four upright and level edges as a rectangle, truncating its left edge and its
    // width each, so that pieces meeting at a fractional pixel (the halves of a split, a picture
    // cut at the screen's edge, tiles side by side) left a pixel uncovered between them. Its
    // corners go down to whole pixels here, as SDL takes the left and top edges, so every piece
    // sharing an edge ends where the next begins. A corner a rounding error short of a whole pixel
    // counts as on it, and none leaves the output (SDL would draw a rectangle reaching past it
    // through a scaled copy of the whole picture).
    const bool rectangle = polygon.size() == 4 && upright(polygon);
    const auto whole = [](double v, int limit) { return std::clamp(std::floor(v + 1e-6), 0.0, double(limit)); };
    const SDL_Color c = sdlColor(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (const Corner& corner : polygon) {
        const Point at = rectangle ? Point{whole(corner.pixel.x, pixelWidth()), whole(corner.pixel.y, pixelHeight())}
                                   : corner.pixel;
        vertices.push_back(vertex(Affine{}, at, c, corner.uv));
    }
    std::vector<int> indices;
    indices.reserve((polygon.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    // An opaque fill replaces what lies under it: SDL copies its colour in without blending each
    // pixel (the blend's result is the same).
    const bool opaqueFill = !texture && rectangle && c.a == 255;
    if (opaqueFill) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    if (opaqueFill) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (recording_) {
        recording_->calls.push_back({SdlRecording::Call::Kind::geometry, {}, {}, texture, std::move(vertices),
                                     std::move(indices)});
    }
}

void SdlRenderer::strokePath(const Affine& toPixels, const std::vector<Point>& path, bool closed,
                             const Stroke& stroke) {
    if (!stroke.visible() || path.size() < 2) return;
    const double half = stroke.width / 2;
    const std::size_t segments = closed ? path.size() : path.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Point a = path[i], b = path[(i + 1) % path.size()];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        if (length <= 0) continue;
        // Each segment is a quad, lengthened by half the width so that corners close.
        const double ux = dx / length * half, uy = dy / length * half;
        const double nx = -uy, ny = ux;
        fillConvex(toPixels,
                   {{a.x - ux + nx, a.y - uy + ny},
                    {b.x + ux + nx, b.y + uy + ny},
                    {b.x + ux - nx, b.y + uy - ny},
                    {a.x - ux - nx, a.y - uy - ny}},
                   stroke.color);
    }
}

int SdlRenderer::segmentsFor(const Affine& toPixels, double radius) const {
    const double pixels = radius * toPixels.meanScale();
    return std::clamp(static_cast<int>(pixels), 12, 96);
}

void SdlRenderer::rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) {
    const auto corners = boxCorners(box);
    fillConvex(toPixels, corners, fill);
    strokePath(toPixels, corners, true, stroke);
}

void SdlRenderer::roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                              const Stroke& stroke) {
    radius = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    if (radius <= 0) {
        rect(toPixels, box, fill, stroke);
        return;
    }
    const int perCorner = std::max(3, segmentsFor(toPixels, radius) / 4);
    const Point centres[4] = {{box.xMax - radius, box.yMin + radius},
                              {box.xMax - radius, box.yMax - radius},
                              {box.xMin + radius, box.yMax - radius},
                              {box.xMin + radius, box.yMin + radius}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const double start = -M_PI / 2 + corner * M_PI / 2;
        for (int i = 0; i <= perCorner; ++i) {
            const double angle = start + (M_PI / 2) * i / perCorner;
            outline.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    fillConvex(toPixels, outline, fill);
    strokePath(toPixels, outline, true, stroke);
}

void SdlRenderer::circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) {
    if (radius <= 0) return;
    const int segments = segmentsFor(toPixels, radius);
    std::vector<Point> outline;
    outline.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * M_PI * i / segments;
        outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    fillConvex(toPixels, outline, fill);
    strokePath(toPixels, outline, true, stroke);
}

void SdlRenderer::line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) {
    strokePath(toPixels, points, false, stroke);
}

void SdlRenderer::texturedQuad(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv,
                               Color color) {
    if (!shows(color)) return;
    if (blitUpright(toPixels, picture, box, uv, color) || blitTurned(toPixels, picture, box, uv, color)) return;
    SDL_Texture* texture = picture.texture;
    submitPolygon({{toPixels.apply({box.xMin, box.yMin}), {uv.xMin, uv.yMin}},
                   {toPixels.apply({box.xMax, box.yMin}), {uv.xMax, uv.yMin}},
                   {toPixels.apply({box.xMax, box.yMax}), {uv.xMax, uv.yMax}},
                   {toPixels.apply({box.xMin, box.yMax}), {uv.xMin, uv.yMax}}},
                  texture, color);
}

std::optional<PixelBox> SdlRenderer::texelPart(const Picture& picture, const Bounds& uv) const {
    if (uv.xMin < 0 || uv.yMin < 0 || uv.xMax > 1 || uv.yMax > 1) return std::nullopt;
    // The texels SDL takes for a rectangle: its texture coordinates as floats, times the
    // texture's size, truncated.
    TextureSize size;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &size.width, &size.height);
    const auto texel = [](double at, int extent) { return static_cast<float>(at) * static_cast<float>(extent); };
    PixelBox from{static_cast<int>(texel(uv.xMin, size.width)), static_cast<int>(texel(uv.yMin, size.height))};
    from.width = static_cast<int>(texel(uv.xMax, size.width) - static_cast<float>(from.x));
    from.height = static_cast<int>(texel(uv.yMax, size.height) - static_cast<float>(from.y));
    if (from.width <= 0 || from.height <= 0) return std::nullopt;
    return from;
}

ScaledCopies::Copy SdlRenderer::drawnCopy(const Picture& picture, const PixelBox& from, int width, int height,
                                          Tint tint, bool visible) {
    const ScaledCopies::Copy kept = copies_.copy(picture.texture, picture.pixels, from, width, height, tint, frame_, visible);
    if (kept.texture || !visible || !picture.pixels) return kept;
    // A size or tint seen for this frame only (a tween) is made for this drawing only: drawn by
    // SDL's scaled or modulating blit instead, it would blend with other rounding than its copy
    // does later (and sample the part a clip leaves otherwise).
    SDL_Texture* scratch = passingTexture(width, height);
    if (!scratch) return {};
    const Scaled scaled = scaleInto(scratch, picture.pixels, from, width, height, tint);
    return scaled.done ? ScaledCopies::Copy{scratch, scaled.opaque, frame_, scaled.shown} : ScaledCopies::Copy{};
}

void SdlRenderer::copyOut(SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to, Tint tint, bool opaque,
                          double angle, const ShownBands& shown) {
    // An opaque picture drawn upright and unfaded replaces what lies under it: copied without
    // blending, SDL moves whole rows (the blend's result is the same).
    const SDL_BlendMode blend = opaque && tint.a == 255 && angle == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    SDL_SetTextureBlendMode(source, blend);
    const auto copy = [&](const SDL_Rect& from, const SDL_Rect& into) {
        if (angle == 0) {
            SDL_RenderCopy(renderer_, source, &from, &into);
        } else {
            SDL_RenderCopyEx(renderer_, source, &from, &into, angle, nullptr, SDL_FLIP_NONE);
        }
        pixelsSubmitted_ += static_cast<double>(into.w) * into.h;
        if (recording_) {
            SdlRecording::Call call{SdlRecording::Call::Kind::copy, SDL_Color{tint.r, tint.g, tint.b, tint.a}};
            call.texture = source;
            call.from = from;
            call.to = into;
            call.blend = blend;
            call.angle = angle;
            recording_->calls.push_back(std::move(call));
        }
    };
    if (shown && blend == SDL_BLENDMODE_BLEND && angle == 0) {
        // Blended, the wholly transparent pixels change nothing: only the bands that show are copied.
        for (const PixelBox& band : *shown) {
            const int x0 = std::max(band.x, part.x), y0 = std::max(band.y, part.y);
            const int x1 = std::min(band.x + band.width, part.x + part.w), y1 = std::min(band.y + band.height, part.y + part.h);
            if (x1 <= x0 || y1 <= y0) continue;
            copy({x0, y0, x1 - x0, y1 - y0}, {to.x + x0 - part.x, to.y + y0 - part.y, x1 - x0, y1 - y0});
        }
    } else {
        copy(part, to);
    }
    // SDL took the texture's state into the queued copies; the texture is left as it was made.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
}

bool SdlRenderer::blitUpright(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv, Color color) {
    if (!software_) return false;
    const std::optional<PixelBox> to = uprightPixels(toPixels, box);
    if (!to || to->width <= 0 || to->height <= 0) return false;
    std::optional<PixelBox> from = texelPart(picture, uv);
    if (!from) return false;

    const int outputWidth = pixelWidth(), outputHeight = pixelHeight();
    const int left = std::max(to->x, 0), top = std::max(to->y, 0);
    const int right = std::min(to->x + to->width, outputWidth), bottom = std::min(to->y + to->height, outputHeight);
    if (right <= left || bottom <= top) return true;
    // What the clip leaves of the part on the output (the clip lies on whole pixels).
    SDL_Rect shown{left, top, right - left, bottom - top};
    if (clip_) {
        const int x0 = std::max(left, static_cast<int>(clip_->xMin)), y0 = std::max(top, static_cast<int>(clip_->yMin));
        const int x1 = std::min(right, static_cast<int>(clip_->xMax)), y1 = std::min(bottom, static_cast<int>(clip_->yMax));
        shown = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    const bool visible = shown.w > 0 && shown.h > 0;

    SDL_Texture* source = picture.texture;
    Tint tint = tintOf(color);
    bool opaque = false;
    ShownBands bands;
    const bool resized = to->width != from->width || to->height != from->height;
    if ((resized || !tint.none()) && keepsCopy(to->width, to->height, outputWidth, outputHeight)) {
        const ScaledCopies::Copy copy = drawnCopy(picture, *from, to->width, to->height, tint, visible);
        if (copy.texture) {
            source = copy.texture;
            opaque = copy.opaque;
            bands = copy.shown;
            tint = {};
            from = PixelBox{0, 0, to->width, to->height};
        } else if (resized) {
            return !visible;
        }
    } else if (resized) {
        return false;
    } else if (visible && tint.none()) {
        const ScaledCopies::Part& part = copies_.part(picture.texture, picture.pixels, *from);
        opaque = part.opaque;
        bands = part.shown;
    }
    if (!visible) return true;
    copyOut(source, {from->x + shown.x - to->x, from->y + shown.y - to->y, shown.w, shown.h}, shown, tint, opaque, 0, bands);
    return true;
}

bool SdlRenderer::blitTurned(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv, Color color) {
    if (!software_) return false;
    // Turned and scaled along its own sides, neither skewed nor mirrored.
    const double xStretch = std::hypot(toPixels.a, toPixels.b), yStretch = std::hypot(toPixels.c, toPixels.d);
    if (!(xStretch > 0 && yStretch > 0) || toPixels.a * toPixels.d - toPixels.b * toPixels.c <= 0 ||
        std::abs(toPixels.a * toPixels.c + toPixels.b * toPixels.d) > 1e-9 * xStretch * yStretch) {
        return false;
    }
    const double width = std::round(box.width() * xStretch), height = std::round(box.height() * yStretch);
    const int outputWidth = pixelWidth(), outputHeight = pixelHeight();
    if (!(width >= 1 && height >= 1) || !keepsCopy(static_cast<int>(width), static_cast<int>(height), outputWidth, outputHeight)) {
        return false;
    }
    const std::optional<PixelBox> from = texelPart(picture, uv);
    if (!from) return false;
    const Point centre = toPixels.apply({(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    // SDL turns the box about its centre; the turned picture lies within the circle round it.
    // SDL turns the whole picture whatever part of it shows, so one reaching past the output is
    // rasterised, cut to the output.
    const SDL_Rect to{static_cast<int>(std::lround(centre.x - width / 2)), static_cast<int>(std::lround(centre.y - height / 2)), w, h};
    const double reach = std::hypot(width, height) / 2 + 1;
    const Bounds turned{to.x + width / 2 - reach, to.y + height / 2 - reach, to.x + width / 2 + reach, to.y + height / 2 + reach};
    if (turned.xMin < 0 || turned.yMin < 0 || turned.xMax > outputWidth || turned.yMax > outputHeight) return false;
    const bool visible = !clip_ || (turned.xMax > clip_->xMin && turned.xMin < clip_->xMax && turned.yMax > clip_->yMin &&
                                    turned.yMin < clip_->yMax && clip_->width() > 0 && clip_->height() > 0);
    const ScaledCopies::Copy copy = drawnCopy(picture, *from, w, h, tintOf(color), visible);
    if (!copy.texture) return !visible;
    if (!visible) return true;
    copyOut(copy.texture, {0, 0, w, h}, to, {}, false, std::atan2(toPixels.b, toPixels.a) * 180 / M_PI, nullptr);
    return true;
}

SdlRenderer::TextureSize SdlRenderer::textureLimit() const { return limitOf(screensPerTexture); }

SdlRenderer::TextureSize SdlRenderer::labelLimit() const { return limitOf(1); }

SdlRenderer::TextureSize SdlRenderer::limitOf(int screens) const {
    const int screen = screens * std::max({pixelWidth(), pixelHeight(), 1});
    TextureSize limit{screen, screen};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) limit.width = std::min(limit.width, info.max_texture_width);
        if (info.max_texture_height > 0) limit.height = std::min(limit.height, info.max_texture_height);
    }
    if (ownLimit_.width > 0) limit.width = std::min(limit.width, ownLimit_.width);
    if (ownLimit_.height > 0) limit.height = std::min(limit.height, ownLimit_.height);
    return limit;
}

SDL_Texture* SdlRenderer::makeTexture(SDL_Surface* surface) {
    const TextureSize limit = textureLimit();
    if (surface->w > limit.width || surface->h > limit.height) return nullptr;
    // A picture without an alpha channel would get a texture of the output's own RGB888 pixels,
    // which SDL copies by its slow copy between like formats (see `fill`): it gets ARGB8888.
    SDL_Texture* texture = nullptr;
    if (surface->format->Amask == 0 && software_) {
        if (SDL_Surface* withAlpha = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            texture = SDL_CreateTextureFromSurface(renderer_, withAlpha);
            SDL_FreeSurface(withAlpha);
        }
    } else {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
    }
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    largest_.width = std::max(largest_.width, surface->w);
    largest_.height = std::max(largest_.height, surface->h);
    return texture;
}

SDL_Texture* SdlRenderer::makeStreamingTexture(int width, int height) {
    const TextureSize limit = textureLimit();
    if (width > limit.width || height > limit.height) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    largest_.width = std::max(largest_.width, width);
    largest_.height = std::max(largest_.height, height);
    return texture;
}

SDL_Texture* SdlRenderer::passingTexture(int width, int height) {
    if (recording_) {
        SDL_Texture* texture = makeStreamingTexture(width, height);
        if (texture) recordedPassing_.push_back(texture);
        return texture;
    }
    // SDL carries out what it queued with the texture before it lets it be written again.
    if (width > passingSize_.width || height > passingSize_.height) {
        if (passing_) SDL_DestroyTexture(passing_);
        passingSize_ = {std::max(width, passingSize_.width), std::max(height, passingSize_.height)};
        passing_ = makeStreamingTexture(passingSize_.width, passingSize_.height);
        if (!passing_) passingSize_ = {};
    }
    return passing_;
}

SdlRenderer::Picture SdlRenderer::imageTexture(const ImageFile& file) {
    if (!file.found()) return {};
    if (auto it = images_.find(file.path); it != images_.end()) {
        return {it->second.texture, it->second.reduced ? it->second.reduced : file.surface};
    }
    ImageTexture entry;
    const TextureSize limit = textureLimit();
    const auto [w, h] = fitted(file.surface->w, file.surface->h, limit.width, limit.height);
    if (w == file.surface->w && h == file.surface->h) {
        entry.texture = makeTexture(file.surface);
    } else if (SDL_Surface* reduced = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        // A copy at the largest size the limit allows; the texture coordinates are fractions, so
        // the image draws as before, at a coarser resolution.
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(file.surface, &mode);
        SDL_SetSurfaceBlendMode(file.surface, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(file.surface, nullptr, reduced, nullptr) == 0) entry.texture = makeTexture(reduced);
        SDL_SetSurfaceBlendMode(file.surface, mode);
        if (entry.texture) {
            entry.reduced = reduced;
        } else {
            SDL_FreeSurface(reduced);
        }
        platform::log(platform::LogLevel::info, "draw: the image " + file.path + " (" + std::to_string(file.surface->w) +
                                                    " x " + std::to_string(file.surface->h) + ") is drawn reduced to " +
                                                    std::to_string(w) + " x " + std::to_string(h));
    }
    images_.emplace(file.path, entry);
    return {entry.texture, entry.reduced ? entry.reduced : file.surface};
}

bool SdlRenderer::offDrawable(const Affine& toPixels, const Bounds& box) const {
    // A pixel past the mapped box for the renderer's rounding.
    const Bounds pixels = toPixels.mapBounds(box);
    Bounds drawable{0, 0, double(pixelWidth()), double(pixelHeight())};
    if (clip_) drawable = drawable.intersected(*clip_);
    return pixels.xMax + 1 <= drawable.xMin || pixels.xMin - 1 >= drawable.xMax || pixels.yMax + 1 <= drawable.yMin ||
           pixels.yMin - 1 >= drawable.yMax || drawable.width() <= 0 || drawable.height() <= 0;
}

void SdlRenderer::image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
                        Color tint) {
    // A region drawn again passes over the whole display list: what lies outside it costs no lookup.
    if (offDrawable(toPixels, box)) return;
    const Picture picture = imageTexture(file);
    if (!picture.texture || file.width <= 0 || file.height <= 0) return;
    const Bounds uv{source.xMin / file.width, source.yMin / file.height, source.xMax / file.width,
                    source.yMax / file.height};
    texturedQuad(toPixels, picture, box, uv, tint);
}

const SdlRenderer::TextTexture* SdlRenderer::textTexture(const std::string& font, int pixelSize,
                                                         const std::string& text) {
    const std::string key = font + '\n' + std::to_string(pixelSize) + '\n' + text;
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    TextTexture entry;
    entry.lastFrame = frame_;
    entry.pixelSize = fittedTextSize(font, pixelSize, text);
    TTF_Font* ttf = entry.pixelSize > 0 ? openFont(font, entry.pixelSize) : nullptr;
    if (SDL_Surface* surface = ttf ? TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr) {
        entry.texture = makeTexture(surface);
        entry.width = surface->w;
        entry.height = surface->h;
        if (entry.texture) {
            entry.pixels = surface;
        } else {
            SDL_FreeSurface(surface);
        }
    }
    auto& stored = texts_.emplace(key, entry).first->second;
    return stored.texture ? &stored : nullptr;
}

int SdlRenderer::fittedTextSize(const std::string& font, int pixelSize, const std::string& text) const {
    const TextureSize limit = labelLimit();
    // A line is at least as tall as its pixel size.
    int size = std::min(pixelSize, limit.height);
    for (int attempt = 0; attempt < 8 && size > 0; ++attempt) {
        TTF_Font* ttf = openFont(font, size);
        int w = 0, h = 0;
        if (!ttf || TTF_SizeUTF8(ttf, text.c_str(), &w, &h) != 0) return 0;
        if (w <= limit.width && h <= limit.height) return size;
        const double scale = std::min(static_cast<double>(limit.width) / w, static_cast<double>(limit.height) / h);
        size = std::min(size - 1, static_cast<int>(size * scale));
    }
    return 0;
}

void SdlRenderer::text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) {
    if (!shows(color) || layout.size <= 0 || offDrawable(toPixels, textReach(layout, topLeft))) return;
    // Render at the size the text has on screen, so it stays sharp when scaled.
    const double wanted = std::min(layout.size * toPixels.meanScale(), static_cast<double>(1 << 24));
    const int pixelSize = std::max(1, static_cast<int>(std::lround(wanted)));
    const double baseline = ascent(layout.font, layout.size);
    double top = topLeft.y;
    for (const TextLine& line : layout.lines) {
        double left = topLeft.x + line.x;
        // The runs of a line (the fallback font's among them) stand on one baseline, side by side.
        for (const FontRun& run : line.text.empty() ? std::vector<FontRun>{} : fontRuns(layout.font, line.text)) {
            if (const TextTexture* t = textTexture(run.font, pixelSize, run.text)) {
                const double unitsPerPixel = layout.size / t->pixelSize;
                const double runTop = top + baseline - ascent(run.font, layout.size);
                texturedQuad(toPixels, {t->texture, t->pixels},
                             {left, runTop, left + t->width * unitsPerPixel, runTop + t->height * unitsPerPixel},
                             {0, 0, 1, 1}, color);
                left += t->width * unitsPerPixel;
            } else {
                left += measureLine(run.font, layout.size, run.text);
            }
        }
        top += layout.lineHeight;
    }
}

bool SdlRenderer::savePng(const std::string& file) {
    const int w = pixelWidth(), h = pixelHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    // Every frame begins on an opaque background, so the output is opaque, as a window shows it;
    // its surface's own alpha is whatever SDL's blitters left there (a 1:1 blend rounds it
    // otherwise than a scaled one), which no colour depends on.
    for (int y = 0; ok && y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < w; ++x) row[x] |= 0xff000000u;
    }
    ok = ok && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) platform::log(platform::LogLevel::error, "draw: snapshot " + file + " could not be written: " + std::string(SDL_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform::draw
