// Fonts for measuring and drawing text: DejaVu fonts through SDL2_ttf, opened once per file and
// pixel size, with a fallback font for the characters they lack. Text layout (line breaking and
// alignment in a box) lives here so that measuring and drawing agree.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw/geometry.h"

struct _TTF_Font;

namespace platform::draw {

enum class TextAlign { left, center, right };

inline constexpr const char* systemFont = "DejaVuSans";
inline constexpr const char* systemBoldFont = "DejaVuSans-Bold";

struct TextLine {
    std::string text;
    double x = 0;      // left edge within the box
    double width = 0;  // measured width
};

// A text broken into lines and placed in its box, in the units of `size`.
struct TextLayout {
    std::string font;  // resolved font file
    double size = 12;
    double lineHeight = 0;
    double width = 0;   // the box width (the widest line when no box was given)
    double height = 0;  // the lines' total height
    std::vector<TextLine> lines;
};

// The box a laid-out text can draw into, its top-left corner at `topLeft`: a font size around its
// lines for the glyphs that reach past them.
Bounds textReach(const TextLayout& layout, Point topLeft);

// The font file for a font name: a path to an existing file, a DejaVu name with or without
// ".ttf" in the font folder, or the system font when the name is empty or unknown.
std::string resolveFontFile(const std::string& name);

// The names of the fonts installed in the font folder (file names without ".ttf"), sorted.
std::vector<std::string> installedFontNames();

// The opened font at a pixel size (cached), or nullptr when SDL2_ttf cannot open it.
_TTF_Font* openFont(const std::string& fontFile, int pixelSize);

// The font file that draws what the game's fonts have no glyph for (Chinese, Japanese, Korean);
// empty when it is not installed.
const std::string& fallbackFontFile();

// A piece of a line that one font draws.
struct FontRun {
    std::string font;  // font file
    std::string text;
};

// Splits one line of UTF-8 text into runs: a character stays with `fontFile` when that font has
// a glyph for it, and goes to `fallback` when only the fallback has one; white space stays in the
// run before it. Without a fallback, or when the font has every glyph, the line is one run.
std::vector<FontRun> fontRuns(const std::string& fontFile, const std::string& text,
                              const std::string& fallback = fallbackFontFile());

// How many characters of the UTF-8 text neither the font nor the fallback font has a glyph for
// (drawn as boxes); 0 when the font cannot be opened.
std::size_t missingGlyphs(const std::string& fontFile, const std::string& text);

// Width of one line of text at `size`, each run measured in its own font.
double measureLine(const std::string& fontFile, double size, const std::string& text);
double lineHeight(const std::string& fontFile, double size);
// The distance from the top of a line to its baseline.
double ascent(const std::string& fontFile, double size);

// A text longer than any screen shows (a backend's text of a megabyte without a space) is cut
// to this many bytes, at a character's start, before it is laid out.
inline constexpr std::size_t maxLaidOutBytes = 8192;
std::string boundedForLayout(const std::string& text);

// Lays out `text` (which may hold "\n") at `size`, bounded by `boundedForLayout`; with
// boxWidth > 0 words wrap inside the box and the lines align in it; without a box every line is
// on its own natural width. Each word and each line is measured once, so the work is linear in
// the text's length.
TextLayout layoutText(const std::string& fontName, double size, const std::string& text, double boxWidth,
                      TextAlign align);

}  // namespace platform::draw
