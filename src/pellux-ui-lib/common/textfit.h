// Breaking a text into the lines of a box and shrinking its font until it fits, measured through
// a replaceable text-metrics provider, with one result cache for the whole program.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace pellux::common {

struct TextExtent {
    double width = 0;
    double height = 0;
};

// Measures one line of text of natural size (no box) in a font and size.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual TextExtent measure(const std::string& text, const std::string& font, double size) const = 0;
};

// The provider every fitting uses: the display layer's fonts unless one was installed.
const TextMetrics& textMetrics();
// Installs a provider (tests install a table); nullptr returns to the fonts.
void setTextMetrics(std::shared_ptr<const TextMetrics> metrics);

inline constexpr const char* lineBreakMark = "--NEWLINE--";
inline constexpr std::size_t wordLimit = 1000;  // words with an index below it are handled
inline constexpr double smallestFontSize = 2;

struct TextBox {
    double width = 0;
    double height = 0;
};

// The lines of `text` in a box `boxWidth` wide: breaks at white space and at the line-break
// mark (a newline counts as one), ends a line before the word that would make it wider than
// the box, cuts an over-long last word of a paragraph at a character boundary.
std::vector<std::string> breakLines(const std::string& text, const std::string& font, double size, double boxWidth,
                                    bool noLineBreaks);
// Whether every line stays inside the box, the lines stacked with `spacing` between them.
bool linesFit(const std::vector<std::string>& lines, const std::string& font, double size, double spacing,
              const TextBox& box);
// The first size from `size` down by `step` at which the broken text fits, or the first size
// not above 2 when none fits. A size of 2 or less is returned unchanged.
double shrinkToFit(const std::string& text, const std::string& font, double size, double step, double spacing,
                   const TextBox& box, bool noLineBreaks);

struct FitRequest {
    std::string text;
    TextBox box;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<double> lineSpacing;  // as given: absent and 0 are different requests
    bool fitText = false;
    double fitStep = 1;
    bool noLineBreaks = false;
};

struct FitResult {
    double fontSize = 0;
    std::vector<std::string> lines;
};

// The fitted lines of a request, from the cache when the same text, box, font, size and line
// spacing were fitted before; the fitting switches and the step do not separate entries.
// Entries stored more than 300 s before a store are dropped at that store.
class TextFitCache {
public:
    static constexpr std::int64_t maxAgeSeconds = 300;
    static TextFitCache& getInstance();

    FitResult fit(const FitRequest& request);
    std::size_t size() const { return entries_.size(); }
    // Forgets every fitted text (a memory warning drops them; each is fitted again when asked).
    void clear() { entries_.clear(); }

private:
    TextFitCache() = default;
    using Key = std::tuple<std::string, double, double, std::optional<std::string>, std::optional<double>,
                           std::optional<double>>;
    struct Entry {
        FitResult result;
        std::int64_t storedAt = 0;
    };
    std::map<Key, Entry> entries_;
};

}  // namespace pellux::common
