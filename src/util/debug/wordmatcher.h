// Watches typed keys for one word: `onChar` is true when the keys so far end with the whole
// word, and the match then starts over.
#pragma once

#include <string>

namespace util::debug {

class WordMatcher {
public:
    static WordMatcher create(std::string word) { return WordMatcher(std::move(word)); }
    bool onChar(const std::string& key);
    void reset() { matched_ = 0; }
    // How many characters of the word the typed ones have matched so far, those characters, and
    // the whole word.
    std::size_t getMatchingLength() const { return matched_; }
    std::string getMatchedString() const { return word_.substr(0, matched_); }
    const std::string& getText() const { return word_; }

private:
    explicit WordMatcher(std::string word) : word_(std::move(word)) {}
    std::string word_;
    std::size_t matched_ = 0;
};

}  // namespace util::debug
