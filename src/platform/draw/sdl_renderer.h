// The drawing back end over an SDL_Renderer; the window and the headless back ends both draw
// through it. Shapes are tessellated into triangles (SDL_RenderGeometry), so any transform works.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/draw/backend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::draw {

class SdlRenderer : public Backend {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void beginFrame(Color background) override;
    void endFrame() override;
    void setClip(const std::optional<Bounds>& pixels) override;
    void rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) override;
    void roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                     const Stroke& stroke) override;
    void circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) override;
    void line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) override;
    void text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) override;
    void image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
               Color tint) override;
    bool savePng(const std::string& file) override;

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };

    void fillConvex(const Affine& toPixels, const std::vector<Point>& polygon, Color color);
    void strokePath(const Affine& toPixels, const std::vector<Point>& path, bool closed, const Stroke& stroke);
    void texturedQuad(const Affine& toPixels, SDL_Texture* texture, const Bounds& box, const Bounds& uv,
                      Color color);
    SDL_Texture* imageTexture(const ImageFile& file);
    const TextTexture* textTexture(const std::string& font, int pixelSize, const std::string& text);
    int segmentsFor(const Affine& toPixels, double radius) const;

    SDL_Renderer* renderer_;
    std::uint64_t frame_ = 0;
    std::map<std::string, SDL_Texture*> images_;
    std::unordered_map<std::string, TextTexture> texts_;
};

}  // namespace platform::draw
