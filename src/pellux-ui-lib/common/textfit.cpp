/*
 * Breaks text into lines for a box, shrinks the font until those lines fit and remembers the
 * outcome. TextFitCache::fit() is the way in: on a miss it lets shrinkToFit() try sizes through
 * breakLines() and linesFit(), then breaks the text once more at the size found. All widths and
 * heights come from textMetrics(), which is the installed measurer or, without one, the platform's
 * fonts. Words are cut by bytes but only where a UTF-8 character starts.
 */
#include "pellux-ui-lib/common/textfit.h"

#include <cmath>

#include "platform/draw/fonts.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace pellux::common {

namespace {

class FontMetrics : public TextMetrics {
public:
    TextExtent measure(const std::string& text, const std::string& font, double size) const override {
        const std::string file = platform::draw::resolveFontFile(font);
        return {platform::draw::measureLine(file, size, text), platform::draw::lineHeight(file, size)};
    }
};

struct MetricsSlot {
    std::shared_ptr<const TextMetrics> installed;
};

bool isWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// Bytes 128 to 191 continue a UTF-8 character. In "é" (195, 169) the first byte starts it and the
// second does not.
bool startsCharacter(unsigned char byte) { return byte < 128 || byte >= 192; }

// The word must not be empty, or size() - 1 would wrap around.
std::size_t lastCharacterLength(const std::string& word) {
    std::size_t start = word.size() - 1;
    while (start > 0 && !startsCharacter(static_cast<unsigned char>(word[start]))) --start;
    return word.size() - start;
}

std::size_t firstCharacterLength(const std::string& word) {
    std::size_t end = 1;
    while (end < word.size() && !startsCharacter(static_cast<unsigned char>(word[end]))) ++end;
    return end;
}

// Every newline becomes the mark between two spaces; words are the runs between white space.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    const auto flush = [&] {
        // Empty words are dropped, so a run of spaces separates words just as one space does. The
        // clear() is needed because a moved-from string has no defined content.
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    for (const char c : text) {
        if (c == '\n') {
            flush();
            words.emplace_back(lineBreakMark);
        } else if (isWhiteSpace(c)) {
            flush();
        } else {
            word += c;
        }
    }
    flush();
    return words;
}

// Head and tail of a word `measured` wide cut for a box `boxWidth` wide; the head keeps at
// least the first character, so cutting always moves on.
std::pair<std::string, std::string> cutWord(const std::string& word, double measured, double boxWidth) {
    const double bytes = static_cast<double>(word.size());
    // Guesses the cut from the average width of a byte: 10 bytes measuring 100 in a box of 45 give
    // floor(4.5 + 0.5) = 5. The step back below then leaves a head of 4 bytes and a tail of 6 for
    // plain ASCII.
    auto estimate = static_cast<std::size_t>(std::max(0.0, std::floor(bytes * boxWidth / measured + 0.5)));
    estimate -= estimate % lastCharacterLength(word);
    std::size_t start = 0;
    if (estimate > 0) {
        // Starts at the last byte inside the estimate and walks back to the start of its
        // character, so no character is split.
        start = std::min(estimate, word.size()) - 1;
        while (start > 0 && !startsCharacter(static_cast<unsigned char>(word[start]))) --start;
    }
    if (start == 0) start = firstCharacterLength(word);
    return {word.substr(0, start), word.substr(start)};
}

std::string withoutNewlines(const std::string& text) {
    std::string result;
    for (const char c : text)
        if (c != '\n') result += c;
    return result;
}

}  // namespace

const TextMetrics& textMetrics() {
    static const FontMetrics fonts;
    // The reference returned is good until another measurer is installed.
    const auto& installed = platform::Singleton<MetricsSlot>::get().installed;
    return installed ? *installed : fonts;
}

// A null pointer brings the platform's fonts back.
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    platform::Singleton<MetricsSlot>::get().installed = std::move(metrics);
}

std::vector<std::string> breakLines(const std::string& unbounded, const std::string& font, double size, double boxWidth,
                                    bool noLineBreaks) {
    // A backend's text of a megabyte without a space would be cut into lines for a long while:
    // no box shows more than the bounded text.
    const std::string text = platform::draw::boundedForLayout(unbounded);
    std::vector<std::string> words = wordsOf(text);
    // Newlines are removed without a space in their place, so "a\nb" becomes "ab". Empty text
    // gives one empty line, not none.
    if (words.empty() || noLineBreaks) return {withoutNewlines(text)};

    const TextMetrics& metrics = textMetrics();
    const auto widthOf = [&](const std::string& line) { return metrics.measure(line, font, size).width; };
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t index = 0; index < words.size(); ++index) {
        // Break marks and the tails of cut words count towards the limit too, which also bounds
        // the cutting of a very long word.
        if (index + 1 >= wordLimit) return lines;  // the line being built is not shown
        const std::string word = words[index];
        if (word == lineBreakMark) {
            // A mark closes the line even when it is empty, so "a\n\nb" gives "a", "" and "b".
            lines.push_back(std::move(current));
            current.clear();
            continue;
        }
        current = current.empty() ? word : current + " " + word;
        // Looks one word ahead and closes the line when the next word would no longer fit. With
        // characters 10 wide and a box of 50, "ab cd ef" closes after "ab cd" (50), because "ab cd
        // ef" would take 80.
        const bool nextJoins = index + 1 < words.size() && words[index + 1] != lineBreakMark;
        const std::string candidate = nextJoins ? current + " " + words[index + 1] : current;
        const double width = widthOf(candidate);
        if (width <= boxWidth) continue;
        // A word is cut only when it is alone on its line, no word follows it there and it has
        // more than one character. A single character wider than the box still gets its line, so
        // the loop moves on.
        if (current == word && !nextJoins && firstCharacterLength(word) < word.size()) {
            auto [head, tail] = cutWord(word, width, boxWidth);
            current = std::move(head);
            // The tail becomes the next word and is measured, and if need be cut again, in the
            // next round.
            words.insert(words.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(tail));
        }
        lines.push_back(std::move(current));
        current.clear();
    }
    // A line that ended at the last word, or the empty line a closing mark would start, is not added.
    if (words.back() != lineBreakMark && !current.empty()) lines.push_back(std::move(current));
    return lines;
}

bool linesFit(const std::vector<std::string>& lines, const std::string& font, double size, double spacing,
              const TextBox& box) {
    const TextMetrics& metrics = textMetrics();
    double y = 0;
    for (const auto& line : lines) {
        const TextExtent extent = metrics.measure(line, font, size);
        if (y + extent.height > box.height || extent.width > box.width) return false;
        y += extent.height + spacing;
    }
    return true;
}

// The text is broken anew at every size, since a smaller font puts more words on a line. The step
// must be positive for the loop to end. Once the smallest size is reached or passed, the size is
// returned without a test, so the text may still not fit.
double shrinkToFit(const std::string& text, const std::string& font, double size, double step, double spacing,
                   const TextBox& box, bool noLineBreaks) {
    while (size > smallestFontSize) {
        if (linesFit(breakLines(text, font, size, box.width, noLineBreaks), font, size, spacing, box)) break;
        size -= step;
    }
    return size;
}

TextFitCache& TextFitCache::getInstance() {
    return platform::Singleton<TextFitCache>::get([] { return new TextFitCache(); });
}

FitResult TextFitCache::fit(const FitRequest& request) {
    Key key{request.text, request.box.width, request.box.height, request.font, request.fontSize, request.lineSpacing};
    if (const auto it = entries_.find(key); it != entries_.end()) return it->second.result;

    const std::string font = request.font.value_or("");
    const double spacing = request.lineSpacing.value_or(0);
    FitResult result;
    // Without a requested size the text is set at 12 and never shrunk.
    result.fontSize = request.fontSize.value_or(12);
    if (request.fitText && request.fontSize)
        result.fontSize = shrinkToFit(request.text, font, *request.fontSize, request.fitStep, spacing, request.box,
                                      request.noLineBreaks);
    result.lines = breakLines(request.text, font, result.fontSize, request.box.width, request.noLineBreaks);

    const std::int64_t now = platform::runtime::Runtime::getInstance().wallClockSeconds();
    entries_[std::move(key)] = {result, now};
    // Old entries are removed only when a new one is stored. A hit does not renew storedAt, so the
    // age counts from the measuring.
    std::erase_if(entries_, [now](const auto& entry) { return entry.second.storedAt < now - maxAgeSeconds; });
    return result;
}

}  // namespace pellux::common
