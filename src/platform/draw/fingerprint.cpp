#include "platform/draw/fingerprint.h"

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

// A pixel of margin on top of what the shape's own edges need, so that no rounding on the way
// to the pixels can bring a left-out shape back onto them.
bool Fingerprint::unseen(const Affine& toPixels, const Bounds& box, double margin) const {
    const Bounds pixels = toPixels.mapBounds(box);
    // The matrix's largest stretch is at most its Frobenius norm.
    const double stretch = std::hypot(std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d));
    const double wide = margin * stretch + 1;
    return pixels.xMax + wide < drawable_.xMin || pixels.xMin - wide > drawable_.xMax ||
           pixels.yMax + wide < drawable_.yMin || pixels.yMin - wide > drawable_.yMax;
}

void Fingerprint::beginFrame(Color background) {
    add(static_cast<std::uint64_t>(Call::frame));
    add(background);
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
    if (unseen(toPixels, box, stroke.width)) return;
    add(static_cast<std::uint64_t>(Call::rect));
    add(toPixels);
    add(box);
    add(fill);
    add(stroke);
}

void Fingerprint::roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                              const Stroke& stroke) {
    if (unseen(toPixels, box, stroke.width)) return;
    add(static_cast<std::uint64_t>(Call::roundedRect));
    add(toPixels);
    add(box);
    add(radius);
    add(fill);
    add(stroke);
}

void Fingerprint::circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) {
    if (unseen(toPixels, {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, stroke.width)) {
        return;
    }
    add(static_cast<std::uint64_t>(Call::circle));
    add(toPixels);
    add(centre);
    add(radius);
    add(fill);
    add(stroke);
}

void Fingerprint::line(const Affine& toPixels, const std::vector<Point>& points, const Stroke& stroke) {
    add(static_cast<std::uint64_t>(Call::line));
    add(toPixels);
    add(static_cast<std::uint64_t>(points.size()));
    for (const Point& p : points) add(p);
    add(stroke);
}

void Fingerprint::text(const Affine& toPixels, const TextLayout& layout, Point topLeft, Color color) {
    add(static_cast<std::uint64_t>(Call::text));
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
}

// An image is told by its file record and the picture it holds: a picture that arrives later
// under the same path is a change.
void Fingerprint::image(const Affine& toPixels, const ImageFile& file, const Bounds& source, const Bounds& box,
                        Color tint) {
    if (unseen(toPixels, box, 0)) return;
    add(static_cast<std::uint64_t>(Call::image));
    add(toPixels);
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&file)));
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(file.surface)));
    add(source);
    add(box);
    add(tint);
}

}  // namespace platform::draw
