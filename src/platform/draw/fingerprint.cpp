#include "platform/draw/fingerprint.h"

#include <bit>

namespace platform::draw {

namespace {

constexpr std::uint64_t offsetBasis = 14695981039346656037ull;
constexpr std::uint64_t prime = 1099511628211ull;

// Which call a run of words belongs to, so that calls with alike arguments stay apart.
enum class Call : std::uint64_t { frame = 1, clip, noClip, rect, roundedRect, circle, line, text, image };

}  // namespace

Fingerprint::Fingerprint(int pixelWidth, int pixelHeight) : width_(pixelWidth), height_(pixelHeight), hash_(offsetBasis) {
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

void Fingerprint::beginFrame(Color background) {
    add(static_cast<std::uint64_t>(Call::frame));
    add(background);
}

void Fingerprint::setClip(const std::optional<Bounds>& pixels) {
    add(static_cast<std::uint64_t>(pixels ? Call::clip : Call::noClip));
    if (pixels) add(*pixels);
}

void Fingerprint::rect(const Affine& toPixels, const Bounds& box, Color fill, const Stroke& stroke) {
    add(static_cast<std::uint64_t>(Call::rect));
    add(toPixels);
    add(box);
    add(fill);
    add(stroke);
}

void Fingerprint::roundedRect(const Affine& toPixels, const Bounds& box, double radius, Color fill,
                              const Stroke& stroke) {
    add(static_cast<std::uint64_t>(Call::roundedRect));
    add(toPixels);
    add(box);
    add(radius);
    add(fill);
    add(stroke);
}

void Fingerprint::circle(const Affine& toPixels, Point centre, double radius, Color fill, const Stroke& stroke) {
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
    add(static_cast<std::uint64_t>(Call::image));
    add(toPixels);
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&file)));
    add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(file.surface)));
    add(source);
    add(box);
    add(tint);
}

}  // namespace platform::draw
