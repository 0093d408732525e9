// Reading PNG files back in tests, such as the snapshots of the headless drawing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace support {

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Nothing was read.
    bool empty() const { return pixels_.empty(); }
    // The colour of a pixel as 0xRRGGBB (alpha dropped).
    std::uint32_t pixel(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y) * width_ + x); }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The picture in a PNG file; an empty picture when the file cannot be read.
Picture readPng(const std::string& file);

// The channels of a pixel as Picture::pixel gives it, and their sum.
inline int red(std::uint32_t pixel) { return int(pixel >> 16 & 0xff); }
inline int green(std::uint32_t pixel) { return int(pixel >> 8 & 0xff); }
inline int blue(std::uint32_t pixel) { return int(pixel & 0xff); }
inline int brightness(std::uint32_t pixel) { return red(pixel) + green(pixel) + blue(pixel); }

}  // namespace support
