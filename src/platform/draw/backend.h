// The drawing interface the display list submits to. Every shape comes with the map from its
// own coordinates to output pixels, so rotation and scaling are the back end's business.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/fonts.h"
#include "platform/draw/geometry.h"
#include "platform/draw/images.h"

namespace platform::draw {

// Shapes fainter than this are not drawn: they change no pixel by more than four levels of 255,
// and the game's invisible tap areas (drawn at 0.01 to stay tappable) would otherwise cost a
// blended pass over all they cover in every frame drawn. Every back end keeps to it, so that a
// frame's fingerprint changes only with what shows.
constexpr double faintestDrawn = 1.0 / 64;
inline bool shows(Color color) { return color.a >= faintestDrawn; }

struct Stroke {
    Color color{0, 0, 0, 0};
    double width = 0;
    bool visible() const { return width > 0 && shows(color); }
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    virtual void beginFrame(Color background) = 0;
    // Begins a frame that keeps what the output shows; the caller fills and draws each region it
    // draws anew under the region's clip.
    virtual void beginFrameKeeping() = 0;
    // Replaces the pixels of the box (whole output pixels) with the colour, whatever the clip.
    virtual void fill(const Bounds& pixels, Color color) = 0;
    // Whether the output keeps the last frame's pixels until the next one, so that a frame may
    // be drawn in regions.
    virtual bool keepsPicture() const { return false; }
    virtual void endFrame() = 0;
    // Limits drawing to a box in output pixels; nullopt draws everywhere.
    virtual void setClip(const std::optional<Bounds>& pixels) = 0;

    virtual void rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) = 0;
    virtual void roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                             const Stroke& stroke) = 0;
    virtual void circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) = 0;
    virtual void line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) = 0;
    // Draws the laid-out lines with the layout box's top-left corner at `topLeft`.
    virtual void text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) = 0;
    // Draws the `source` rectangle (pixels of the file) of an image into `box`, tinted.
    virtual void image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
                       Color tint) = 0;

    // Writes what was drawn last as a PNG file.
    virtual bool savePng(const std::string& file) = 0;

    // Nested clips: each one limits drawing to its box within the clips around it.
    void pushClip(const Bounds& pixels) {
        clips_.push_back(clips_.empty() ? pixels : clips_.back().intersected(pixels));
        setClip(clips_.back());
    }
    void popClip() {
        if (!clips_.empty()) clips_.pop_back();
        setClip(clips_.empty() ? std::nullopt : std::optional<Bounds>(clips_.back()));
    }

private:
    std::vector<Bounds> clips_;
};

}  // namespace platform::draw
