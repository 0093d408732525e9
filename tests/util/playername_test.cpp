/*
 * Checks that a name is cut to at most 18 bytes without splitting a UTF-8 character: one that
 * would cross the limit is dropped whole.
 */
#include "util/playername.h"

#include <gtest/gtest.h>

namespace util::playername {
namespace {

TEST(PlayerNameTest, CutsToEighteenBytesOfWholeCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string cut;
    };
    const std::string eighteen = "abcdefghijklmnopqr";
    // The limit counts bytes, not characters. Sixteen letters and a two-byte letter make exactly
    // 18 and stay, while seventeen and the same letter make 19, so the result ends at 17. Ten
    // two-byte letters are 20 bytes, so nine remain. Leading spaces count too and push out the
    // last two letters.
    const Case cases[] = {
        {"empty", "", ""},
        {"shorter", "Mira", "Mira"},
        {"exactly 18 bytes", eighteen, eighteen},
        {"25 letters", eighteen + "stuvwxy", eighteen},
        {"spaces stay", "  " + eighteen, "  abcdefghijklmnop"},
        {"two-byte letter ends at byte 18", "abcdefghijklmnop\xC3\xA9z", "abcdefghijklmnop\xC3\xA9"},
        {"two-byte letter straddles", "abcdefghijklmnopq\xC3\xA9", "abcdefghijklmnopq"},
        {"three-byte sign straddles by one", "abcdefghijklmnop\xE2\x82\xAC", "abcdefghijklmnop"},
        {"three-byte sign straddles by two", "abcdefghijklmnopq\xE2\x82\xAC", "abcdefghijklmnopq"},
        {"four-byte sign straddles", "abcdefghijklmno\xF0\x9F\x90\x89", "abcdefghijklmno"},
        {"only multi-byte letters", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(cut(c.text), c.cut) << c.name;
}

}  // namespace
}  // namespace util::playername
