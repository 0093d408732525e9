#include "platform/draw/fingerprint.h"

#include "platform/draw/scaled_copies.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform::draw {

namespace {

constexpr std::uint64_t offsetBasis = 14695981039346656037ull;
constexpr std::uint64_t prime = 1099511628211ull;

// Which call a run of words belongs to, so that calls with alike arguments stay apart.
enum class Call : std::uint64_t { frame = 1, clip, noClip, rect, roundedRect, circle, line, text, image };

}  // namespace

Fingerprint::Fingerprint(int pixelWidth, int pixelHeight)
    : width_(pixelWidth), height_(pixelHeight), hash_(offsetBasis), drawable_{0, 0, double(pixelWidth), double(pixelHeight)} {
    add(static_cast<std::uint64_t>(pixelWidth));
    add(static_cast<std::uint64_t>(pixelHeight));
}

// FNV-1a over whole words: the order of the calls and of their arguments counts.
void Fingerprint::add(std::uint64_t word) { hash_ = (hash_ ^ word) * prime; }

// -0.0 and 0.0 draw alike, so they fold alike.
void Fingerprint::add(double value) { add(std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value)); }

void Fingerprint::add(const std::string& text) {
    add(static_cast<std::uint64_t>(text.size()));
    for (const unsigned char c : text) hash_ = (hash_ ^ c) * prime;
}

void Fingerprint::add(const Affine& m) {
    for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
}

void Fingerprint::add(const Bounds& box) {
    for (const double v : {box.xMin, box.yMin, box.xMax, box.yMax}) add(v);
}

void Fingerprint::add(Color color) {
    for (const float v : {color.r, color.g, color.b, color.a}) add(static_cast<double>(v));
}

void Fingerprint::add(Point point) {
    add(point.x);
    add(point.y);
}

void Fingerprint::add(const Stroke& stroke) {
    add(stroke.color);
    add(stroke.width);
}

namespace {

// The pixels a box can touch once mapped, widened by `margin` own units and a pixel on top of
// what the shape's own edges need, so that no rounding on the way to the pixels reaches past it.
Bounds reach(const Affine& toPixels, const Bounds& box, double margin) {
    const Bounds pixels = toPixels.mapBounds(box);
    // The matrix's largest stretch is at most its Frobenius norm.
    const double stretch = std::hypot(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    const double wide = margin * stretch + 1;
    return {pixels.xMin - wide, pixels.yMin - wide, pixels.xMax + wide, pixels.yMax + wide};
}

// Whether a picture's source drawn into the box is cut exactly: a turned one is drawn by
// triangles or turned whole from a copy and then clipped, either of which gives each pixel alike
// under any clip; an upright one is copied, which does so
// only at its own size or shrunk by a whole factor on each side (the output box in whole pixels,
// as the renderer takes it).
bool cutExactly(const Affine& toPixels, const Bounds& source, const Bounds& box) {
    if (toPixels.b != 0 || toPixels.c != 0) return true;
    const auto wholeFactor = [](double sourceSize, double from, double to) {
        const double pixels = std::abs(std::floor(to + 1e-6) - std::floor(from + 1e-6));
        if (pixels < 1) return false;
        const double factor = sourceSize / pixels;
        return factor >= 1 - 1e-9 && std::abs(factor - std::round(factor)) < 1e-9;
    };
    const Point a = toPixels.apply({box.xMin, box.yMin}), b = toPixels.apply({box.xMax, box.yMax});
    return wholeFactor(source.width(), a.x, b.x) && wholeFactor(source.height(), a.y, b.y);
}

// Whether a picture or text line drawn upright into the box is copied 1:1 on a software output,
// at a size whose copy is kept (platform/draw/scaled_copies): a clip cuts such a copy exactly.
bool copiedOneToOne(const Affine& toPixels, const Bounds& box, int outputWidth, int outputHeight) {
    const std::optional<PixelBox> pixels = uprightPixels(toPixels, box);
    return pixels && keepsCopy(pixels->width, pixels->height, outputWidth, outputHeight);
}

}  // namespace

bool Fingerprint::unseen(const Affine& toPixels, const Bounds& box, double margin) const {
    const Bounds pixels = reach(toPixels, box, margin);
    return pixels.xMax < drawable_.xMin || pixels.xMin > drawable_.xMax || pixels.yMax < drawable_.yMin ||
           pixels.yMin > drawable_.yMax;
}

void Fingerprint::beginMark(std::uint64_t call) {
    frameHash_ = hash_;
    hash_ = offsetBasis;
    add(call);
    // A shape drawn under another clip draws other pixels.
    add(drawable_);
}

void Fingerprint::endMark(const Bounds& pixels, bool cutsExactly) {
    const std::uint64_t print = hash_;
    hash_ = frameHash_;
    add(print);
    const Bounds whole{std::floor(pixels.xMin), std::floor(pixels.yMin), std::ceil(pixels.xMax), std::ceil(pixels.yMax)};
    marks_.push_back({print, whole.intersected(drawable_), cutsExactly});
}

void Fingerprint::beginFrame(Color background) {
    marks_.clear();
    add(static_cast<std::uint64_t>(Call::frame));
    add(background);
}

// A frame drawn in regions shows the pixels of the whole one; the host folds only whole frames.
void Fingerprint::beginFrameKeeping() { marks_.clear(); }

void Fingerprint::fill(const Bounds& pixels, Color color) {
    add(pixels);
    add(color);
}

void Fingerprint::setClip(const std::optional<Bounds>& pixels) {
    add(static_cast<std::uint64_t>(pixels ? Call::clip : Call::noClip));
    if (pixels) add(*pixels);
    drawable_ = {0, 0, double(width_), double(height_)};
    if (pixels) {
        drawable_ = drawable_.intersected({std::floor(pixels->xMin), std::floor(pixels->yMin), std::ceil(pixels->xMax),
                                           std::ceil(pixels->yMax)});
    }
}

void Fingerprint::rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) {
    if ((!shows(fill) && !stroke.visible()) || unseen(toPixels, box, stroke.width)) return;
    beginMark(static_cast<std::uint64_t>(Call::rect));
    add(toPixels);
    add(box);
    add(fill);
    add(stroke);
    endMark(reach(toPixels, box, stroke.width));
}

void Fingerprint::roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                              const Stroke& stroke) {
    if ((!shows(fill) && !stroke.visible()) || unseen(toPixels, box, stroke.width)) return;
    beginMark(static_cast<std::uint64_t>(Call::roundedRect));
    add(toPixels);
    add(box);
    add(radius);
    add(fill);
    add(stroke);
    endMark(reach(toPixels, box, stroke.width));
}

void Fingerprint::circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) {
    const Bounds box{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    if ((!shows(fill) && !stroke.visible()) || unseen(toPixels, box, stroke.width)) return;
    beginMark(static_cast<std::uint64_t>(Call::circle));
    add(toPixels);
    add(centre);
    add(radius);
    add(fill);
    add(stroke);
    endMark(reach(toPixels, box, stroke.width));
}

void Fingerprint::line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) {
    if (!stroke.visible()) return;
    beginMark(static_cast<std::uint64_t>(Call::line));
    add(toPixels);
    add(static_cast<std::uint64_t>(points.size()));
    Bounds box{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        add(points[i]);
        const Bounds at{points[i].x, points[i].y, points[i].x, points[i].y};
        box = i == 0 ? at : box.united(at);
    }
    add(stroke);
    endMark(reach(toPixels, box, stroke.width));
}

void Fingerprint::text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) {
    if (!shows(color)) return;
    beginMark(static_cast<std::uint64_t>(Call::text));
    add(toPixels);
    add(layout.font);
    add(layout.size);
    add(layout.lineHeight);
    add(static_cast<std::uint64_t>(layout.lines.size()));
    for (const TextLine& line : layout.lines) {
        add(line.text);
        add(line.x);
    }
    add(topLeft);
    add(color);
    // A line's texture is drawn at about its size on screen, rarely at exactly it: upright, from
    // a copy at that size.
    const Bounds box = textReach(layout, topLeft);
    endMark(reach(toPixels, box, 0), copiedOneToOne(toPixels, box, width_, height_));
}

// An image is told by its file record and the picture it holds: a picture that arrives later
// under the same path is a change.
void Fingerprint::image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
                        Color tint) {
    if (!shows(tint) || unseen(toPixels, box, 0)) return;
    beginMark(static_cast<std::uint64_t>(Call::image));
    add(toPixels);
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&file)));
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(file.surface)));
    add(source);
    add(box);
    add(tint);
    // The renderer copies a picture only from within its file.
    const bool inFile = source.xMin >= 0 && source.yMin >= 0 && source.xMax <= file.width && source.yMax <= file.height;
    endMark(reach(toPixels, box, 0),
            cutExactly(toPixels, source, box) || (inFile && copiedOneToOne(toPixels, box, width_, height_)));
}

}  // namespace platform::draw
