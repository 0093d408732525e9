// Decoding a PNG file to pixels with libpng alone, so that it may run on any thread. It takes the
// files whose pixels come out as 8-bit RGB or RGBA rows (colour types RGB and RGBA of any depth,
// interlaced or not, without a transparent colour) and gives the rows the image layer's own
// loading makes of them; any other file, and every fault, gives nothing, and the caller loads
// the file the usual way.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::draw {

struct PngPixels {
    int width = 0;
    int height = 0;
    int channels = 0;  // 3 (RGB) or 4 (RGBA)
    // The bytes from one row to the next: width * channels rounded up to a multiple of 4, as an
    // SDL surface of the pixels keeps them.
    int pitch = 0;
    std::vector<unsigned char> rows;  // height rows, top row first
};

std::optional<PngPixels> decodePng(const std::string& file);

}  // namespace platform::draw
