#include "platform/draw/sdl_renderer.h"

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

Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Vertex vertex(const Affine& m, Point p, SDL_Color color, Point uv = {}) {
    const Point q = m.apply(p);
    return SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, color,
                      {static_cast<float>(uv.x), static_cast<float>(uv.y)}};
}

SDL_Color sdlColor(Color c) { return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

std::vector<Point> boxCorners(const Bounds& b) {
    return {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, texture] : images_) SDL_DestroyTexture(texture);
    for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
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
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = sdlColor(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    SDL_RenderPresent(renderer_);
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastFrame > textTextureLifetime) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::setClip(const std::optional<Bounds>& pixels) {
    if (!pixels) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(pixels->xMin)), y0 = static_cast<int>(std::floor(pixels->yMin));
    const int x1 = static_cast<int>(std::ceil(pixels->xMax)), y1 = static_cast<int>(std::ceil(pixels->yMax));
    // SDL reads an empty clip rectangle as "no clip"; a one-pixel box off screen clips everything.
    const SDL_Rect rect = (x1 > x0 && y1 > y0) ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::fillConvex(const Affine& toPixels, const std::vector<Point>& polygon, Color color) {
    if (polygon.size() < 3 || color.a <= 0) return;
    const SDL_Color c = sdlColor(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve((polygon.size() - 2) * 3);
    const SDL_Vertex first = vertex(toPixels, polygon[0], c);
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        vertices.push_back(first);
        vertices.push_back(vertex(toPixels, polygon[i], c));
        vertices.push_back(vertex(toPixels, polygon[i + 1], c));
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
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

void SdlRenderer::texturedQuad(const Affine& toPixels, SDL_Texture* texture, const Bounds& box, const Bounds& uv,
                               Color color) {
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex v[4] = {vertex(toPixels, {box.xMin, box.yMin}, c, {uv.xMin, uv.yMin}),
                             vertex(toPixels, {box.xMax, box.yMin}, c, {uv.xMax, uv.yMin}),
                             vertex(toPixels, {box.xMax, box.yMax}, c, {uv.xMax, uv.yMax}),
                             vertex(toPixels, {box.xMin, box.yMax}, c, {uv.xMin, uv.yMax})};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

SDL_Texture* SdlRenderer::imageTexture(const ImageFile& file) {
    if (!file.found()) return nullptr;
    if (auto it = images_.find(file.path); it != images_.end()) return it->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, file.surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    images_.emplace(file.path, texture);
    return texture;
}

void SdlRenderer::image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
                        Color tint) {
    SDL_Texture* texture = imageTexture(file);
    if (!texture || file.width <= 0 || file.height <= 0) return;
    const Bounds uv{source.xMin / file.width, source.yMin / file.height, source.xMax / file.width,
                    source.yMax / file.height};
    texturedQuad(toPixels, texture, box, uv, tint);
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
    if (TTF_Font* ttf = openFont(font, pixelSize)) {
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto& stored = texts_.emplace(key, entry).first->second;
    return stored.texture ? &stored : nullptr;
}

void SdlRenderer::text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) {
    if (color.a <= 0 || layout.size <= 0) return;
    // Render at the size the text has on screen, so it stays sharp when scaled.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layout.size * toPixels.meanScale())));
    const double unitsPerPixel = layout.size / pixelSize;
    double top = topLeft.y;
    for (const TextLine& line : layout.lines) {
        if (!line.text.empty()) {
            if (const TextTexture* t = textTexture(layout.font, pixelSize, line.text)) {
                const double left = topLeft.x + line.x;
                texturedQuad(toPixels, t->texture,
                             {left, top, left + t->width * unitsPerPixel, top + t->height * unitsPerPixel},
                             {0, 0, 1, 1}, color);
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
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) platform::log(platform::LogLevel::error, "draw: snapshot " + file + " could not be written: " + std::string(SDL_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform::draw
