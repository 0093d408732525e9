// A back end that draws nothing: it folds every call it receives, with all its arguments, into
// one number. Two frames with the same number draw the same pixels, so the host compares the
// number of the frame it would draw with that of the frame on screen and draws only on a change.
// A shape or image that lies wholly outside the output or the clip draws no pixel and is left
// out, so that an object moving off screen (a drifting cloud) changes nothing.
//
// Beside the number of the whole frame it keeps one mark a drawn shape: the number of that call
// (with the clip it was drawn under) and the box of output pixels it can touch, so that two frames
// can tell which regions of the output differ (platform/draw/damage).
#pragma once

#include <cstdint>

#include "platform/draw/backend.h"

namespace platform::draw {

// One shape of a frame: its call's number and the whole output pixels it can touch, and whether
// drawing it under a clip draws within the clip exactly the pixels it draws without one. A picture
// scaled by other than a whole factor down and not copied 1:1 at its size (too large for a copy,
// or mirrored) is not cut exactly: SDL samples the part inside a clip at its own rounding, so a
// region's edge must not cross it.
struct Mark {
    std::uint64_t print = 0;
    Bounds pixels;
    bool cutsExactly = true;
    bool operator==(const Mark&) const = default;
};

class Fingerprint : public Backend {
public:
    Fingerprint(int pixelWidth, int pixelHeight);

    std::uint64_t value() const { return hash_; }
    // The shapes in the order they were drawn.
    const std::vector<Mark>& marks() const { return marks_; }
    std::vector<Mark> takeMarks() { return std::move(marks_); }

    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    void beginFrame(Color background) override;
    void beginFrameKeeping() override;
    void fill(const Bounds& pixels, Color color) override;
    void endFrame() override {}
    void setClip(const std::optional<Bounds>& pixels) override;
    void rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) override;
    void roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                     const Stroke& stroke) override;
    void circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) override;
    void line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) override;
    void text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) override;
    void image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
               Color tint) override;
    bool savePng(const std::string&) override { return false; }

private:
    void add(std::uint64_t word);
    void add(double value);
    void add(const std::string& text);
    void add(const Affine& m);
    void add(const Bounds& box);
    void add(Color color);
    void add(Point point);
    void add(const Stroke& stroke);
    // Whether the box, mapped to pixels and widened by `margin`, lies wholly outside what can
    // be drawn on.
    bool unseen(const Affine& toPixels, const Bounds& box, double margin) const;
    // Starts the number of a shape's call.
    void beginMark(std::uint64_t call);
    // Ends it: the shape touches no pixel outside the box.
    void endMark(const Bounds& pixels, bool cutsExactly = true);

    int width_;
    int height_;
    std::uint64_t hash_;
    std::uint64_t frameHash_ = 0;  // the whole frame's number while a shape's is folded
    std::vector<Mark> marks_;
    Bounds drawable_;  // the output, cut to the clip (rounded out to whole pixels, as drawn)
};

}  // namespace platform::draw
