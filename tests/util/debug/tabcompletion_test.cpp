/*
 * Checks completion on a trie of command names. The answer has three forms: the text that can
 * follow without a choice, an empty text when nothing can be added, and nullopt when the typed
 * text leaves the trie.
 */
#include "util/debug/tabcompletion.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using util::debug::tabcompletion::Trie;

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Trie editorCommands() {
    Trie trie;
    std::vector<std::string> names;
    for (const char* name : {"addLabel", "addImage", "addBackground", "addIconButton", "addIconButtonSmall",
                             "addImageButton", "addDefaultButton", "addSlice", "addLargeSlice", "addProgressBar",
                             "addComponent", "loadView", "print", "loa", "viewMode", "editMode", "setWidth"}) {
        names.push_back(lower(name));
    }
    // Words go in first and compile() follows; complete() is asked only after that.
    trie.addWords(names);
    trie.compile();
    return trie;
}

TEST(TabCompletionTest, CompletesWhileOneContinuationExists) {
    const Trie trie = editorCommands();
    const struct {
        std::string typed;
        std::optional<std::string> completion;
    } cases[] = {
        {"addiconb", "uttonsmall"},   // a prefix word completes to the only longer word
        {"addiconbuttonsmall", ""},   // nothing follows the whole word
        {"add", ""},                  // several continuations
        {"", ""},
        {"p", "rint"},
        {"lo", "adview"},             // "loa" is only a path into "loadview"
        {"load", "view"},
        {"e", "ditmode"},
        {"setw", "idth"},
        {"x", std::nullopt},          // leaves the trie
        {"printx", std::nullopt},
        {"addLabel", std::nullopt},   // upper case is not in the trie
    };
    for (const auto& c : cases) EXPECT_EQ(trie.complete(c.typed), c.completion) << c.typed;
}

// The prefix has 11 characters, and as many are cut from each word whether they match or not,
// which leaves "hud/a.png" and "hud/b.png". After "h" the completion runs to "ud/" and stops where
// a and b part.
TEST(TabCompletionTest, PrefixCutsThatManyCharactersUncompared) {
    Trie trie;
    trie.addWords({"assets/gfx/hud/a.png", "xxxxxxxxxxxhud/b.png"}, "assets/gfx/");
    trie.compile();
    EXPECT_EQ(trie.complete("h"), "ud/");
    EXPECT_EQ(trie.complete("hud/b"), ".png");
    EXPECT_EQ(trie.complete("assets"), std::nullopt);
}

}  // namespace
