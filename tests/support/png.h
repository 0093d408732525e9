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

}  // namespace support
