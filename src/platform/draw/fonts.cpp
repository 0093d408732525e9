/*
 * Finds and opens fonts, measures text and breaks it into aligned lines. A font name is resolved
 * to a file once, and each opened file is cached by pixel size. Measuring cuts a text into runs,
 * each in the main font or the fallback, and adds up their widths at a fixed size scaled to the
 * wanted one. Layout bounds the text, splits it into paragraphs and words, fills lines greedily
 * and places each line once the overall width is known.
 */
#include "platform/draw/fonts.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "build_flags.h"
#include "platform/log.h"

namespace platform::draw {

namespace {

// Text is measured at this pixel size and scaled, so that layout does not depend on rounding.
constexpr int measureSize = 64;

// The outcome is kept for the life of the program: a failed start is logged once and not tried
// again.
bool ttfReady() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        platform::log(platform::LogLevel::error, "draw: SDL2_ttf could not start: " + std::string(TTF_GetError()));
        return false;
    }();
    return ready;
}

// The code point of the UTF-8 sequence at `i`, moving `i` past it: the lead byte tells the
// sequence's length; a broken sequence counts one byte.
Uint32 nextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The bytes C3 A9 show the steps: the lead's top three bits are 110, so the length is 2, the
    // mask 0x1F leaves 3, and 3 << 6 joined with 0x29 gives 0xE9.
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    Uint32 codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // A sequence cut short by the end of the text moves `i` past the end, so callers loop on `i <
    // size`, and string::append clamps the count they pass.
    i += length;
    return codePoint;
}

bool isBlank(Uint32 codePoint) { return codePoint <= ' ' || codePoint == 0xA0; }

// A run 128 pixels wide at the measuring size of 64 is 32 wide at size 16. A font that cannot be
// opened or measured gives 0, so layout goes on without widths.
double measureRun(const std::string& fontFile, double size, const std::string& text) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w * size / measureSize;
}

// Text with n line feeds gives n + 1 parts, so even an empty text yields one empty paragraph.
// Carriage returns are dropped, which makes both line ending styles split alike.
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

// Chinese and Japanese write no blanks between words: a line may break after any of their
// characters, except before the punctuation that closes a phrase.
bool breaksAround(Uint32 codePoint) {
    return (codePoint >= 0x3000 && codePoint <= 0x9FFF) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFF00 && codePoint <= 0xFFEF);
}
// Some of these marks, such as the closing quote 0x201D and the ellipsis 0x2026, lie outside the
// ranges of breaksAround, but would still be parted from a Chinese or Japanese character before
// them without this check.
bool closesPhrase(Uint32 codePoint) {
    static const std::u32string closing = U"\u3001\u3002\u300D\u300F\u201D\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\u30FC\u2026";
    return closing.find(static_cast<char32_t>(codePoint)) != std::u32string::npos;
}

// A piece of a paragraph that a line may break before; `blankBefore` when a blank separates it
// from the piece before.
struct Word {
    std::string text;
    bool blankBefore = false;
};

// Runs of spaces and tabs collapse into one flag on the next word, and those at the start or end
// of the paragraph vanish. "go  on" gives "go", then "on" with blankBefore set. A no-break space
// is an ordinary character here and stays inside its word.
std::vector<Word> splitWords(const std::string& paragraph) {
    std::vector<Word> words;
    Word current;
    bool blank = false;
    Uint32 previous = 0;
    for (std::size_t i = 0; i < paragraph.size();) {
        const std::size_t start = i;
        const Uint32 codePoint = nextCodePoint(paragraph, i);
        if (codePoint == ' ' || codePoint == '\t') {
            if (!current.text.empty()) words.push_back(std::move(current));
            current = {};
            blank = true;
            continue;
        }
        // Looking at the previous character as well lets a Latin word start a new piece right
        // after a Chinese character. After a blank `current` is empty, so a stale `previous` has
        // no effect.
        if (!current.text.empty() && (breaksAround(codePoint) || breaksAround(previous)) && !closesPhrase(codePoint)) {
            words.push_back(std::move(current));
            current = {};
        }
        if (current.text.empty()) current.blankBefore = blank && !words.empty();
        blank = false;
        current.text.append(paragraph, start, i - start);
        previous = codePoint;
    }
    if (!current.text.empty()) words.push_back(std::move(current));
    return words;
}

// The name is tried as a path first, then in the font folder as given, then there with ".ttf"
// added. An empty or unknown name falls back to the system font, whose path is returned without a
// check on disk.
std::string findFontFile(const std::string& name) {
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

}  // namespace

// The font files do not change while the game runs, so each name is looked up on disk once and
// text layout never waits on the file system.
Bounds textReach(const TextLayout& layout, Point topLeft) {
    // A line wider than its box sticks out on the side its alignment leaves free. A centred line
    // of 140 in a box of 100 has x = -20 and ends at 120, so both edges widen the reach. One font
    // size is then added on every side.
    double left = 0, right = layout.width;
    for (const TextLine& line : layout.lines) {
        left = std::min(left, line.x);
        right = std::max(right, line.x + line.width);
    }
    const double height = std::max(layout.height, layout.lineHeight * static_cast<double>(layout.lines.size()));
    return {topLeft.x + left - layout.size, topLeft.y - layout.size, topLeft.x + right + layout.size,
            topLeft.y + height + layout.size};
}

// The lookup runs under the lock, so threads asking for the same name search the disk once between
// them. A fallback to the system font is remembered too: a file added later under that name is not
// noticed.
std::string resolveFontFile(const std::string& name) {
    static std::mutex guard;
    static std::unordered_map<std::string, std::string> found;
    const std::lock_guard lock(guard);
    auto it = found.find(name);
    if (it == found.end()) it = found.emplace(name, findFontFile(name)).first;
    return it->second;
}

// The names come without their extension, in a form findFontFile accepts. They are sorted because
// a directory is listed in no set order, and an unreadable folder gives an empty list.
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

// The cache owns the fonts: callers must not close the pointer they get, and must expect null.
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
    // A failed open is stored as null as well, so a missing file is logged once and not opened
    // again for each measurement.
    fonts.emplace(key, font);
    return font;
}

// An empty result means that no fallback exists, and callers test for that before opening it.
const std::string& fallbackFontFile() {
    static const std::string file = [] {
        std::error_code ec;
        if (std::filesystem::is_regular_file(build_flags::fallbackFont, ec)) return std::string(build_flags::fallbackFont);
        platform::log(platform::LogLevel::warning, std::string("draw: the fallback font ") + build_flags::fallbackFont +
                                                    " is missing; characters the game's fonts lack show as boxes");
        return std::string();
    }();
    return file;
}

// The runs joined in order give back the text, and neighbours always differ in font. A character
// that neither font has stays with the main one.
std::vector<FontRun> fontRuns(const std::string& fontFile, const std::string& text, const std::string& fallback) {
    TTF_Font* font = openFont(fontFile, measureSize);
    TTF_Font* fallbackFont = fallback.empty() || fallback == fontFile || !font ? nullptr : openFont(fallback, measureSize);
    // The text also stays in one run when the main font itself cannot be opened.
    if (!fallbackFont) return {{fontFile, text}};
    std::vector<FontRun> runs;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const Uint32 codePoint = nextCodePoint(text, i);
        const std::string* file = &fontFile;
        // A blank joins the run before it, so that a space does not split a stretch of fallback
        // text in two.
        if (isBlank(codePoint)) {
            if (!runs.empty()) file = &runs.back().font;
        } else if (!TTF_GlyphIsProvided32(font, codePoint) && TTF_GlyphIsProvided32(fallbackFont, codePoint)) {
            file = &fallback;
        }
        // For a blank, `file` may point into `runs`, but then the fonts are equal and nothing is
        // pushed, so the pointer is not left dangling.
        if (runs.empty() || runs.back().font != *file) runs.push_back({*file, {}});
        runs.back().text.append(text, start, i - start);
    }
    if (runs.empty()) runs.push_back({fontFile, {}});
    return runs;
}

// Counts occurrences, not distinct characters, and skips spaces and control characters. A main
// font that does not open gives 0.
std::size_t missingGlyphs(const std::string& fontFile, const std::string& text) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font) return 0;
    const std::string& fallback = fallbackFontFile();
    TTF_Font* fallbackFont = fallback.empty() ? nullptr : openFont(fallback, measureSize);
    std::size_t missing = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Uint32 codePoint = nextCodePoint(text, i);
        if (codePoint > ' ' && !TTF_GlyphIsProvided32(font, codePoint) &&
            !(fallbackFont && TTF_GlyphIsProvided32(fallbackFont, codePoint)))
            ++missing;
    }
    return missing;
}

double measureLine(const std::string& fontFile, double size, const std::string& text) {
    double width = 0;
    for (const FontRun& run : fontRuns(fontFile, text)) width += measureRun(run.font, size, run.text);
    return width;
}

double lineHeight(const std::string& fontFile, double size) {
    TTF_Font* font = openFont(fontFile, measureSize);
    // Without a font the lines still get a height, so they do not collapse onto each other.
    if (!font) return size * 1.2;
    return TTF_FontLineSkip(font) * size / measureSize;
}

double ascent(const std::string& fontFile, double size) {
    TTF_Font* font = openFont(fontFile, measureSize);
    if (!font) return size;
    return TTF_FontAscent(font) * size / measureSize;
}

std::string boundedForLayout(const std::string& text) {
    if (text.size() <= maxLaidOutBytes) return text;
    // The byte at `cut` is the first one left out. If it continues a character, the cut moves back
    // to that character's lead byte and the whole character goes. The result can exceed the limit
    // by the three dots.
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
        // A box width of zero or less means no wrapping: each paragraph is one line with its
        // blanks kept as written.
        if (boxWidth <= 0) {
            addLine(paragraph);
            continue;
        }
        std::string line;
        double lineWidth = 0;
        for (const Word& word : splitWords(paragraph)) {
            const double wordWidth = measureLine(layout.font, size, word.text);
            const double gap = word.blankBefore ? spaceWidth : 0;
            // With a box of 100, a line of 60, a gap of 5 and a word of 40 make 105, so the word
            // opens the next line. The check for an empty line lets a word wider than the box
            // stand alone and overflow instead of leaving an empty line before it.
            if (!line.empty() && lineWidth + gap + wordWidth > boxWidth) {
                addLine(line);
                line.clear();
                lineWidth = 0;
            }
            // After a wrap the line is empty, so the blank at the break is dropped.
            if (!line.empty() && word.blankBefore) {
                line += ' ';
                lineWidth += spaceWidth;
            }
            line += word.text;
            lineWidth += wordWidth;
        }
        // Also reached by a paragraph without words, which keeps its place as an empty line.
        addLine(line);
    }

    double widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    // Wrapped text aligns within the box, unwrapped text within its widest line, so x can be set
    // only after all lines are measured.
    layout.width = boxWidth > 0 ? boxWidth : widest;
    layout.height = layout.lineHeight * static_cast<double>(layout.lines.size());
    for (TextLine& line : layout.lines) {
        const double room = layout.width - line.width;
        line.x = align == TextAlign::left ? 0 : align == TextAlign::center ? room / 2 : room;
    }
    return layout;
}

}  // namespace platform::draw
