#include "platform/draw/fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <utility>

#include "build_flags.h"
#include "platform/log.h"

namespace platform::draw {

namespace {

// Text is measured at this pixel size and scaled, so that layout does not depend on rounding.
constexpr int measureSize = 64;

bool ttfReady() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        platform::log(platform::LogLevel::error, "draw: SDL2_ttf could not start: " + std::string(TTF_GetError()));
        return false;
    }();
    return ready;
}

std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            parts.push_back(current);
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    std::string current;
    for (char c : paragraph) {
        if (c == ' ' || c == '\t') {
            if (!current.empty()) words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) words.push_back(current);
    return words;
}

}  // namespace

std::string resolveFontFile(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = build_flags::fontDir;
    if (!name.empty()) {
        std::error_code ec;
        if (fs::is_regular_file(name, ec)) return name;
        for (const fs::path& candidate : {folder / name, folder / (name + ".ttf")}) {
            if (fs::is_regular_file(candidate, ec)) return candidate.string();
        }
    }
    return (folder / (std::string(systemFont) + ".ttf")).string();
}

std::vector<std::string> installedFontNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(build_flags::fontDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".ttf") names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

_TTF_Font* openFont(const std::string& fontFile, int pixelSize) {
    if (!ttfReady()) return nullptr;
    if (pixelSize < 1) pixelSize = 1;
    // Closed at exit, so that leak checkers see every font released.
    struct Fonts {
        std::map<std::pair<std::string, int>, TTF_Font*> open;
        ~Fonts() {
            for (auto& [key, font] : open) {
                if (font) TTF_CloseFont(font);
            }
        }
    };
    static Fonts cache;
    auto& fonts = cache.open;
    const auto key = std::make_pair(fontFile, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font) platform::log(platform::LogLevel::error, "draw: font " + fontFile + " could not be opened: " + std::string(TTF_GetError()));
    fonts.emplace(key, font);
    return font;
}

std::size_t missingGlyphs(const std::string& fontFile, const std::string& text) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font) return 0;
    std::size_t missing = 0;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence: the lead byte tells its length; a broken sequence counts one byte.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        Uint32 codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (codePoint > ' ' && !TTF_GlyphIsProvided32(font, codePoint)) ++missing;
    }
    return missing;
}

double measureLine(const std::string& fontFile, double size, const std::string& text) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w * size / measureSize;
}

double lineHeight(const std::string& fontFile, double size) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font) return size * 1.2;
    return TTF_FontLineSkip(font) * size / measureSize;
}

std::string boundedForLayout(const std::string& text) {
    if (text.size() <= maxLaidOutBytes) return text;
    std::size_t cut = maxLaidOutBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "...";
}

TextLayout layoutText(const std::string& fontName, double size, const std::string& unbounded, double boxWidth,
                      TextAlign align) {
    const std::string text = boundedForLayout(unbounded);
    TextLayout layout;
    layout.font = resolveFontFile(fontName);
    layout.size = size;
    layout.lineHeight = lineHeight(layout.font, size);
    const double spaceWidth = measureLine(layout.font, size, " ");

    auto addLine = [&](std::string line) {
        TextLine entry;
        entry.width = measureLine(layout.font, size, line);
        entry.text = std::move(line);
        layout.lines.push_back(std::move(entry));
    };
    for (const std::string& paragraph : splitParagraphs(text)) {
        if (boxWidth <= 0) {
            addLine(paragraph);
            continue;
        }
        std::string line;
        double lineWidth = 0;
        for (const std::string& word : splitWords(paragraph)) {
            const double wordWidth = measureLine(layout.font, size, word);
            if (!line.empty() && lineWidth + spaceWidth + wordWidth > boxWidth) {
                addLine(line);
                line.clear();
                lineWidth = 0;
            }
            if (!line.empty()) {
                line += ' ';
                lineWidth += spaceWidth;
            }
            line += word;
            lineWidth += wordWidth;
        }
        addLine(line);
    }

    double widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    layout.width = boxWidth > 0 ? boxWidth : widest;
    layout.height = layout.lineHeight * static_cast<double>(layout.lines.size());
    for (TextLine& line : layout.lines) {
        const double room = layout.width - line.width;
        line.x = align == TextAlign::left ? 0 : align == TextAlign::center ? room / 2 : room;
    }
    return layout;
}

}  // namespace platform::draw
