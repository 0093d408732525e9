/*
 * Counts the matched leading characters; a key that does not fit sets the count to 1 if it equals
 * the first letter, else to 0.
 */
#include "util/debug/wordmatcher.h"

namespace util::debug {

bool WordMatcher::onChar(const std::string& key) {
    if (word_.empty()) return false;
    const auto letter = [&](std::size_t i) { return std::string(1, word_[i]); };
    if (key == letter(matched_)) ++matched_;
    else matched_ = key == letter(0) ? 1 : 0;
    if (matched_ < word_.size()) return false;
    matched_ = 0;
    return true;
}

}  // namespace util::debug
