/*
 * Checks the signature, reads the header through libpng, and only then allocates the rows and lets
 * libpng fill them. The header settles channels, pitch and size, so a file it rules out costs no
 * pixel memory. A libpng fault jumps back into the helper that is running, which returns false;
 * decodePng then gives an empty result, and its locals release the file and libpng's structures.
 */
#include "platform/draw/png_decoding.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform::draw {

namespace {

// The largest picture decoded here; a larger one is left to the usual loading.
constexpr std::size_t maxBytes = std::size_t(256) << 20;

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = 0;
    bool transparentColour = false;
    int channels = 0;
};

// libpng leaves these two by longjmp on a fault, so no object with a destructor lives in them.
bool readHeader(png_structp png, png_infop info, std::FILE* file, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    int depth = 0;
    png_get_IHDR(png, info, &header->width, &header->height, &depth, &header->colorType, nullptr, nullptr, nullptr);
    header->transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Another colour type leaves channels at 0, which decodePng then rejects.
    if (header->colorType != PNG_COLOR_TYPE_RGB && header->colorType != PNG_COLOR_TYPE_RGB_ALPHA) return true;
    // These settings change the row layout (16-bit samples become 8-bit), so they come before the
    // update, and channels is read after it.
    png_set_strip_16(png);
    png_set_interlace_handling(png);
    png_set_packing(png);
    png_read_update_info(png, info);
    header->channels = png_get_channels(png, info);
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    // A jump target is valid only while the function that set it is running, so readHeader's
    // cannot serve here.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStruct() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::optional<PngPixels> decodePng(const std::string& path) {
    const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0)
        return std::nullopt;
    ReadStruct read;
    // A fault ends the decoding silently: the usual loading then reports it.
    read.png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    if (!read.png) return std::nullopt;
    read.info = png_create_info_struct(read.png);
    if (!read.info) return std::nullopt;
    // The eight signature bytes are already read from the file, so libpng must not expect them
    // again.
    png_set_sig_bytes(read.png, sizeof signature);
    Header header;
    if (!readHeader(read.png, read.info, file.get(), &header)) return std::nullopt;
    if (header.transparentColour || (header.channels != 3 && header.channels != 4)) return std::nullopt;
    // An RGB row 5 pixels wide has 15 bytes: 15 + 3 = 18, and clearing the low two bits gives 16.
    const std::size_t rowBytes = (std::size_t(header.width) * header.channels + 3) & ~std::size_t(3);
    // Dividing the limit avoids a product that could overflow, and the height is tested for zero
    // first. With 20000 rows, a row may take up to 13421 bytes.
    if (header.width == 0 || header.height == 0 || rowBytes > maxBytes / header.height) return std::nullopt;

    PngPixels pixels{static_cast<int>(header.width), static_cast<int>(header.height), header.channels,
                     static_cast<int>(rowBytes), {}};
    pixels.rows.resize(rowBytes * header.height);
    std::vector<png_bytep> rows(header.height);
    for (png_uint_32 y = 0; y < header.height; ++y) rows[y] = pixels.rows.data() + y * rowBytes;
    if (!readRows(read.png, rows.data())) return std::nullopt;
    return pixels;
}

}  // namespace platform::draw
