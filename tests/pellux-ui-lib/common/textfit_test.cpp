/*
 * Checks line breaking, shrinking to fit and the cache in front of them, using made-up text widths
 * so that results don't depend on real fonts. A text is 10 wide per byte at size 12, scaled with
 * the size, unless a test lists its width; a line is as high as its size. The tests build on each
 * other in that order: breaking gives the lines, shrinking looks for a size at which they fit the
 * box, and the cache keeps the result.
 */
#include "pellux-ui-lib/common/textfit.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"

namespace pellux::common {
namespace {

using Lines = std::vector<std::string>;

class TextFitTest : public support::GameTest {
protected:
    void SetUp() override {
        support::GameTest::SetUp();
        metrics = testing::installTableMetrics();
    }
    // The same object the code under test measures with, kept to list widths and to read how many
    // measurements were made.
    std::shared_ptr<testing::TableMetrics> metrics;
};

// Widths listed in a row replace the 10 per byte for exactly that text, which forces a break or a
// cut that the plain rule would not give.
struct BreakCase {
    const char* name;
    std::string text;
    double boxWidth;
    bool noLineBreaks;
    std::map<std::string, double> widths;
    Lines lines;
};

// A cut follows the share of the word that fits. Ten letters of width 150 in a box of 100 give
// 6.67, so six stay. Where the share is a whole number the piece is one shorter: 20 letters of
// width 200 in a box of 50 give 5, and the pieces have four. At least one character is kept, so
// cutting always moves on.
TEST_F(TextFitTest, BreaksAtSpacesMarksAndCutsTheLastWordOfAParagraph) {
    const std::string three = "\xE2\x82\xAC";  // one three-byte character
    std::string wide;
    // Twelve characters in 36 bytes. With the listed width of 240 the share is 12 x 100 / 240 = 5,
    // so four go on the first line, and the cut must fall between whole characters.
    for (int i = 0; i < 12; ++i) wide += three;
    const auto repeat = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += three;
        return s;
    };
    const BreakCase cases[] = {
        {"first two words fit, the third goes down",
         "aa bb cc",
         100,
         false,
         {{"aa bb", 90}, {"aa bb cc", 130}},
         {"aa bb", "cc"}},
        {"a line exactly as wide as the box stays whole", "aa bb", 100, false, {{"aa bb", 100}}, {"aa bb"}},
        {"newline", "aa\nbb", 100, false, {}, {"aa", "bb"}},
        {"two newlines give an empty line", "aa\n\nbb", 100, false, {}, {"aa", "", "bb"}},
        {"leading newline", "\naa", 100, false, {}, {"", "aa"}},
        {"trailing newline adds nothing", "aa\n", 100, false, {}, {"aa"}},
        {"the mark as a word breaks", "aa --NEWLINE-- bb", 100, false, {}, {"aa", "bb"}},
        {"several spaces count as one", "aa \t  bb", 100, false, {}, {"aa bb"}},
        {"no line breaks joins without a space", "aa\nbb", 100, true, {}, {"aabb"}},
        {"only white space", "   ", 100, false, {}, {"   "}},
        {"ASCII cut", "abcdefghij", 100, false, {{"abcdefghij", 150}}, {"abcdef", "ghij"}},
        {"ASCII word before another word is not cut",
         "abcdefghij kl",
         100,
         false,
         {{"abcdefghij", 150}},
         {"abcdefghij", "kl"}},
        {"three-byte cut", wide, 100, false, {{wide, 240}, {repeat(8), 80}}, {repeat(4), repeat(8)}},
        {"a tail still too wide is cut again",
         "abcdefghijklmnopqrst",
         50,
         false,
         {},
         {"abcd", "efgh", "ijkl", "mnop", "qrst"}},
        {"a word too wide for one character keeps its first", "abc", 1, false, {}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // Replaces the whole table, so widths from one row can't leak into the next.
        metrics->widths = c.widths;
        EXPECT_EQ(breakLines(c.text, "", 12, c.boxWidth, c.noLineBreaks), c.lines) << c.name;
    }
}

TEST_F(TextFitTest, OnlyTheFirst999WordsAreHandled) {
    std::string text;
    for (int i = 0; i < 1200; ++i) text += "w\n";
    // 999 handled words: 500 words and 499 marks; the line being built when the limit stops is dropped.
    EXPECT_EQ(breakLines(text, "", 12, 100, false).size(), 499u);
    // With exactly 999 words the text ends in time and its line is kept. One more word stops the
    // work while that single line is still being built, so nothing is returned. The huge box rules
    // out breaks by width.
    std::string exact;
    for (int i = 0; i < 999; ++i) exact += i ? " w" : "w";
    EXPECT_EQ(breakLines(exact, "", 12, 1e9, false).size(), 1u);
    EXPECT_EQ(breakLines(exact + " w", "", 12, 1e9, false).size(), 0u);
}

struct FitCase {
    const char* name;
    std::string text;
    TextBox box;
    double step;
    double spacing;
    double size;
};

// Two ten-letter words need two lines, 24 high at size 12; four half steps lead to 10, where 20
// fits. Twelve uncut letters are 120 wide at 12 and 100 at 10. Spacing counts between lines, so
// 9999 forces a single line: nine bytes are 60 wide at size 8. With -4, three lines of 12 take 36
// - 8 = 28 of the 32 allowed.
TEST_F(TextFitTest, ShrinksByTheStepToTheFirstSizeThatFits) {
    // 10 per byte at size 12; lines as high as the size.
    const FitCase cases[] = {
        {"fits at once", "abc", {100, 20}, 1, 0, 12},
        {"half steps until two lines fit", "abcdefghij abcdefghij", {100, 20}, 0.5, 0, 10},
        {"width decides for a word that is not cut", "abcdefghijkl x", {100, 100}, 0.5, 0, 10},
        {"nothing fits down to 2.5: size 2", "abcdefghijkl", {1, 1}, 0.5, 0, 2},
        {"huge spacing leaves one line", "aaaa bbbb", {60, 100}, 1, 9999, 8},
        {"negative spacing lets more lines fit", "aaaa bbbb cccc", {60, 32}, 1, -4, 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(shrinkToFit(c.text, "", 12, c.step, c.spacing, c.box, false), c.size) << c.name;
    // A start below the smallest size tried comes back unchanged, even though the text doesn't
    // fit.
    EXPECT_DOUBLE_EQ(shrinkToFit("abcdefghijkl", "", 1.5, 1, 0, {1, 1}, false), 1.5);
}

TEST_F(TextFitTest, TheCacheKeysByTextBoxFontSizeAndSpacingAndAges) {
    auto& cache = TextFitCache::getInstance();
    const FitRequest fitted{"abcdefghij abcdefghij", {100, 20}, std::nullopt, 12, 0, true, 0.5, false};
    EXPECT_DOUBLE_EQ(cache.fit(fitted).fontSize, 10);
    // Saved before the second request, so that a hit can be told from a repeated calculation that
    // gives the same size.
    const int afterFirst = metrics->measured;

    FitRequest unfitted = fitted;
    // Without fitting the size would stay 12; getting 10 shows that the stored entry answered.
    unfitted.fitText = false;
    EXPECT_DOUBLE_EQ(cache.fit(unfitted).fontSize, 10) << "fitting does not separate entries";
    EXPECT_EQ(metrics->measured, afterFirst) << "a hit measures nothing";

    FitRequest absentSpacing = fitted;
    absentSpacing.lineSpacing.reset();
    cache.fit(absentSpacing);
    EXPECT_EQ(cache.size(), 2u) << "absent spacing and 0 are different keys";

    // Text and width no longer run together in the key.
    cache.fit({"a1", {20, 20}, std::nullopt, 12, 0, false, 1, false});
    // Simply joined, "a1" with 20 and "a" with 120 would both read "a120".
    cache.fit({"a", {120, 20}, std::nullopt, 12, 0, false, 1, false});
    EXPECT_EQ(cache.size(), 4u);

    // One second past the limit on the runtime's clock, so the four entries go and the new one
    // remains.
    platform::runtime::Runtime::getInstance().advance(301'000);
    cache.fit({"later", {100, 20}, std::nullopt, 12, 0, false, 1, false});
    EXPECT_EQ(cache.size(), 1u) << "entries older than 300 s go at the next store";
}

}  // namespace
}  // namespace pellux::common
