// The drawing back end over an SDL_Renderer; the window and the headless back ends both draw
// through it. Shapes are tessellated into triangles (SDL_RenderGeometry), so any transform works.
//
// What reaches SDL stays within bounds whatever the display list asks for: every polygon is cut
// to the output before it is submitted (one with only upright and level edges to the clip of its
// container too, which draws the same pixels SDL's own clipping keeps), a textured one that is large both on the output and in
// texels is submitted in pieces (SDL's software rasteriser overflows on it), and no texture is made larger than the texture limit
// (the renderer's own maximum, and at most `screensPerTexture` output sizes a side). A label's
// texture is held to one output size a side (`labelLimit`): a text line scaled past the screen is
// drawn from a texture at a smaller pixel size, an image past the texture limit from a reduced copy.
//
// On a software renderer a picture or text line is copied as a blit, not rasterised: at a steady
// size or tint other than its texture's from a copy at that size with the tint in its pixels
// (platform/draw/scaled_copies), so that every upright blit is 1:1 and unmodulated and a clip cuts
// it exactly; a turned one, neither skewed nor mirrored, is turned by SDL from such a copy.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/draw/backend.h"
#include "platform/draw/scaled_copies.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace platform::draw {

struct SdlRecording;

class SdlRenderer : public Backend {
public:
    static constexpr int screensPerTexture = 3;

    struct TextureSize {
        int width = 0;
        int height = 0;
    };
    explicit SdlRenderer(SDL_Renderer* renderer);  // not owned
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void beginFrame(Color background) override;
    void beginFrameKeeping() override;
    void fill(const Bounds& pixels, Color color) override;
    // A software renderer draws into a surface that holds its pixels from frame to frame.
    bool keepsPicture() const override { return software_; }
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

    // The largest texture made from now on; the effective limit is the smaller of this, the
    // renderer's maximum and the screen cap. {0, 0} leaves the renderer's and the cap's.
    void setTextureLimit(TextureSize limit) { ownLimit_ = limit; }
    TextureSize textureLimit() const;
    // The largest texture of a text line: the texture limit, and at most one output size a side.
    TextureSize labelLimit() const;
    // The widest and the tallest texture made so far.
    TextureSize largestTexture() const { return largest_; }
    // The copies kept of pictures drawn at a steady size other than their own.
    std::size_t scaledCopies() const { return copies_.count(); }
    // The output area of the polygons and blits handed to SDL since the frame began, in pixels: what the
    // rasteriser has to cover.
    double pixelsSubmitted() const { return pixelsSubmitted_; }
    // Every SDL call from now on is also appended to `into` (nullptr: none is); the renderer
    // does not own it. The textures the calls name stay until the next recording begins.
    void record(SdlRecording* into);
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    // A texture and the surface it was made from (not owned).
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
    };
    struct ImageTexture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* reduced = nullptr;  // owned: the copy the texture was made from, past the limit
    };
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // owned
        int width = 0;
        int height = 0;
        // The pixel size the texture was rendered at: the one asked for, or less past the limit.
        int pixelSize = 0;
        std::uint64_t lastFrame = 0;
    };

    void fillConvex(const Affine& toPixels, const std::vector<Point>& polygon, Color color);
    // Cuts the polygon (output pixels, with texture coordinates) to the output and submits it.
    struct Corner {
        Point pixel;
        Point uv;
    };
    void submitPolygon(std::vector<Corner> polygon, SDL_Texture* texture, Color color);
    void submitPiece(const std::vector<Corner>& polygon, SDL_Texture* texture, TextureSize size, Color color,
                     int splits);
    SDL_Texture* makeTexture(SDL_Surface* surface);
    // A streaming texture of that size, within the texture limit (nullptr past it).
    SDL_Texture* makeStreamingTexture(int width, int height);
    // The texture a picture at a passing size is scaled into for one drawing: one, grown as needed
    // (a fresh one, kept with the recording, while a recording is set).
    SDL_Texture* passingTexture(int width, int height);
    // A picture of at least width x height pixels all of that colour, in ARGB8888.
    SDL_Texture* fillTexture(int width, int height, Tint colour);
    void strokePath(const Affine& toPixels, const std::vector<Point>& path, bool closed, const Stroke& stroke);
    void texturedQuad(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv,
                      Color color);
    // Draws an upright picture as a 1:1 blit (or nothing, where it lies off the output); false
    // where it is to be rasterised instead.
    bool blitUpright(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv, Color color);
    // Draws a turned picture, scaled along its sides but neither skewed nor mirrored, by SDL's
    // turning of a copy at its drawn size (several times cheaper than rasterising it); false where
    // it is to be rasterised instead.
    bool blitTurned(const Affine& toPixels, const Picture& picture, const Bounds& box, const Bounds& uv, Color color);
    // The texels of a picture that the texture coordinates take; none outside the texture.
    std::optional<PixelBox> texelPart(const Picture& picture, const Bounds& uv) const;
    // The part `from` of a picture at width x height with the tint in its pixels: the copy kept of
    // it or, at a size or tint not yet kept, one made for this drawing only; none where neither
    // can be made or it is not `visible`.
    ScaledCopies::Copy drawnCopy(const Picture& picture, const PixelBox& from, int width, int height, Tint tint,
                                 bool visible);
    // Copies the part of a texture into the output box, tinted, turned by `angle` degrees
    // clockwise about the box's centre; blended upright, only what `shown` (in the texture's
    // pixels) holds of it.
    void copyOut(SDL_Texture* source, const SDL_Rect& part, const SDL_Rect& to, Tint tint, bool opaque, double angle,
                 const ShownBands& shown);
    Picture imageTexture(const ImageFile& file);
    // Whether nothing of the box, mapped to the output, can reach a pixel of the output within the clip.
    bool offDrawable(const Affine& toPixels, const Bounds& box) const;
    const TextTexture* textTexture(const std::string& font, int pixelSize, const std::string& text);
    // The texture limit with the screen cap at that many output sizes a side.
    TextureSize limitOf(int screens) const;
    // The pixel size at which the line's texture fits the label limit: `pixelSize`, or the largest
    // smaller one found that fits; 0 when none does.
    int fittedTextSize(const std::string& font, int pixelSize, const std::string& text) const;
    int segmentsFor(const Affine& toPixels, double radius) const;

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::uint64_t frame_ = 0;
    std::map<std::string, ImageTexture> images_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::optional<Bounds> clip_;  // the clip in whole output pixels
    TextureSize ownLimit_;
    TextureSize largest_;
    double pixelsSubmitted_ = 0;
    SdlRecording* recording_ = nullptr;
    std::vector<SDL_Texture*> recordedPassing_;  // copies made for one drawing that a recording names
    SDL_Texture* passing_ = nullptr;
    TextureSize passingSize_;
    SDL_Texture* fill_ = nullptr;
    TextureSize fillSize_;
    Tint fillColour_;
    ScaledCopies copies_;
};

}  // namespace platform::draw
