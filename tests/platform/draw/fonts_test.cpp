// Characters the game's fonts lack are drawn from the fallback font, run by run, and measured
// in the font that draws them; lines of Chinese and Japanese break between characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/fonts.h"

namespace {

using namespace platform::draw;

struct RunCase {
    const char* text;
    // The runs expected: text, and whether the fallback font draws it.
    std::vector<std::pair<std::string, bool>> runs;
};

TEST(FontFallbackTest, EachCharacterIsDrawnByTheFirstFontThatHasItsGlyph) {
    const std::string& fallback = fallbackFontFile();
    ASSERT_FALSE(fallback.empty()) << "scripts/setup installs the fallback font";
    const std::string skin = resolveFontFile(systemBoldFont);
    const std::vector<RunCase> cases{
        {"Level 3 / 10", {{"Level 3 / 10", false}}},
        {"Уровень 3: Ёжик", {{"Уровень 3: Ёжик", false}}},
        {"Kestruneを楽しんで！", {{"Kestrune", false}, {"を楽しんで！", true}}},
        {"한국어 OK 中文", {{"한국어 ", true}, {"OK ", false}, {"中文", true}}},
        {" 繁體", {{" ", false}, {"繁體", true}}},
        // Neither font has a glyph in the private use area: it stays with the skin's font.
        {"\xEE\x80\x80", {{"\xEE\x80\x80", false}}},
        {"", {{"", false}}},
    };
    for (const RunCase& c : cases) {
        std::vector<std::pair<std::string, bool>> runs;
        for (const FontRun& run : fontRuns(skin, c.text)) runs.emplace_back(run.text, run.font == fallback);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
}

TEST(FontFallbackTest, WithoutAFallbackALineIsOneRunAndBoxesAreWhatNeitherFontHas) {
    const std::string skin = resolveFontFile(systemFont);
    const auto runs = fontRuns(skin, "Kestrune 日本語", "");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].font, skin);
    EXPECT_EQ(missingGlyphs(skin, "Kestrune 日本語 \xEE\x80\x80"), 1u);
}

TEST(FontFallbackTest, ALineIsMeasuredInTheFontsThatDrawIt) {
    const std::string skin = resolveFontFile(systemFont);
    const std::string& fallback = fallbackFontFile();
    EXPECT_DOUBLE_EQ(measureLine(skin, 20, "日本語"), measureLine(fallback, 20, "日本語"));
    EXPECT_DOUBLE_EQ(measureLine(skin, 20, "Deck 日本語"), measureLine(skin, 20, "Deck ") + measureLine(fallback, 20, "日本語"));
    EXPECT_GT(measureLine(skin, 20, "日本語"), 0);
}

TEST(FontFallbackTest, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingPunctuation) {
    const std::string text = "ようこそ、召喚士！ここから旅が始まります。 Kestrune";
    const TextLayout layout = layoutText(platform::draw::systemFont, 20, text, 90, TextAlign::left);
    ASSERT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, 90) << line.text;
        for (const char* closing : {"、", "！", "。"}) EXPECT_NE(line.text.rfind(closing, 0), 0u) << line.text;
        joined += line.text;
    }
    EXPECT_EQ(joined, "ようこそ、召喚士！ここから旅が始まります。Kestrune");
    const TextLayout latin = layoutText(platform::draw::systemFont, 20, "Level up now", 110, TextAlign::left);
    ASSERT_EQ(latin.lines.size(), 2u);
    EXPECT_EQ(latin.lines[0].text + "|" + latin.lines[1].text, "Level up|now");
}

}  // namespace
