/*
 * Filters font names by plain, case-sensitive substring search and logs the matches; the
 * one-argument overload feeds in the platform's own list.
 */
#include "ui/layouts/font_report.h"

#include <algorithm>

#include "platform/draw/fonts.h"
#include "platform/log.h"

namespace ui::layouts {

void reportFoundFonts(const std::vector<std::string>& installed, const std::vector<std::string>& words) {
    for (const std::string& name : installed) {
        // A name that holds several words is still logged once, and an empty word list logs
        // nothing.
        if (std::ranges::any_of(words, [&name](const std::string& word) { return name.find(word) != std::string::npos; }))
            platform::writeLine(platform::LogLevel::info, ">>> found font: " + name);
    }
}

void reportFoundFonts(const std::vector<std::string>& words) {
    reportFoundFonts(platform::draw::installedFontNames(), words);
}

}  // namespace ui::layouts
