/*
 * Feeds a word matcher one character at a time and checks its progress after each. The match
 * reports completion on the last letter and is then back at zero, ready for the next round.
 */
#include "util/debug/wordmatcher.h"

#include <gtest/gtest.h>

namespace util::debug {
namespace {

TEST(WordMatcherTest, TypedCharactersMatchTheWordFromItsStartAndCompleteItOnce) {
    auto matcher = WordMatcher::create("edit");
    EXPECT_EQ(matcher.getText(), "edit");
    // After "ed" a second "e" fails as the third letter but counts as a new first one, so the
    // length falls to 1; "x" cannot start the word and drops it to 0.
    const struct {
        const char* key;
        bool completes;
        std::size_t length;
        const char* matched;
    } steps[] = {
        {"e", false, 1, "e"}, {"d", false, 2, "ed"}, {"e", false, 1, "e"},  // a wrong letter that starts anew
        {"x", false, 0, ""},  {"e", false, 1, "e"},  {"d", false, 2, "ed"}, {"i", false, 3, "edi"},
        {"t", true, 0, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        EXPECT_EQ(matcher.onChar(step.key), step.completes);
        EXPECT_EQ(matcher.getMatchingLength(), step.length);
        EXPECT_EQ(matcher.getMatchedString(), step.matched);
    }
    matcher.onChar("e");
    matcher.reset();
    EXPECT_EQ(matcher.getMatchingLength(), 0u);
}

}  // namespace
}  // namespace util::debug
