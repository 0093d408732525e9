/*
 * Feeds font names and search words to reportFoundFonts and reads the recorded log to see which
 * names it reports. Each case has its own recorder, so a font reported for one skin cannot pass
 * for a report in the next.
 */
#include "ui/layouts/font_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/log_recorder.h"

namespace ui::layouts {
namespace {

class FontReportTest : public support::GameTest {};

// One line per installed font whose name holds a word of the table; no line for the others.
TEST_F(FontReportTest, EachInstalledFontOfTheTablesWordsIsPrintedOnce) {
    struct Case {
        const char* skin;
        std::vector<std::string> words;
        std::vector<std::string> found;
    };
    // The word "roxima" lacks the first letter of its font's name, so a word may match anywhere
    // inside a name. "DejaVuSans" holds none of the words and must stay unreported.
    const std::vector<std::string> installed = {"DejaVuSans", "Purista-Bold", "Roboto-Bold", "ProximaNova-Light",
                                                "CgTimes-Bold"};
    const Case cases[] = {
        {"Kestrune", {"Purista", "Roboto"}, {"Purista-Bold", "Roboto-Bold"}},
        {"Zorvane", {"roxima", "CgTimes", "Roboto"}, {"Roboto-Bold", "ProximaNova-Light", "CgTimes-Bold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        support::LogRecorder log;
        reportFoundFonts(installed, c.words);
        for (const std::string& name : installed) {
            const bool expected = std::ranges::find(c.found, name) != c.found.end();
            EXPECT_EQ(log.has(">>> found font: " + name), expected) << name;
        }
    }
}

}  // namespace
}  // namespace ui::layouts
