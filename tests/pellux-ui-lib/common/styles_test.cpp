/*
 * Checks how options are completed from named styles, how a game's palette joins the built-in one,
 * and which font a role gets on a platform. Styles and Fonts are singletons, so a test that needs
 * a game loads it through the fixture, which sets the platform, resets both and installs the
 * tables. Tests that skip this step look at the built-in styles and colours or install a small
 * table of their own.
 */
#include "pellux-ui-lib/common/styles.h"

#include <gtest/gtest.h>

#include "pellux-ui-lib/common/fonts.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "ui/layouts/ks_fonts.h"
#include "ui/layouts/ks_styles.h"
#include "ui/layouts/zo_fonts.h"
#include "ui/layouts/zo_styles.h"

namespace pellux::common {
namespace {

class StylesTest : public support::GameTest {
protected:
    // Makes the fonts module read `platformName` and installs a game's tables, fonts first.
    void loadGame(bool kestrune, const std::string& platformName = "Win") {
        // The platform name is set before the tables load, because the font chosen for a role
        // depends on it. The two resets keep the tables of one game from showing through in the
        // next, which matters where a test loads several games in a loop.
        platform::runtime::Runtime::getInstance().system().platformName = platformName;
        Fonts::resetForTests();
        Styles::resetForTests();
        kestrune ? ui::layouts::loadKsFonts() : ui::layouts::loadZoFonts();
        kestrune ? ui::layouts::loadKsStyles() : ui::layouts::loadZoStyles();
    }
    // Looks in the palette installed at the time of the call, so a game's own colours such as
    // newGray need loadGame first.
    const Value& palette(const char* name) { return Styles::getInstance().colors()[name]; }
};

// One row of the completion table. The expected fields are a subset: a completed option that is
// neither expected nor listed as absent goes unchecked.
struct Completion {
    Value options;
    // Without a value the call runs without a named fallback, and missing fields come from the
    // default style.
    std::optional<std::string> fallback;
    Value expected;  // fields the completed options must carry
    // Fields that must not appear at all, not even with a null value.
    std::vector<std::string> absent;
};

TEST_F(StylesTest, CompletesOptionsFromTheNamedStyleThenTheFallback) {
    // Android gives the bold role a font file of its own. On "Win" this game falls back to the
    // system font, and a missing bold font could not be told from a working one.
    loadGame(true, "Android");
    const std::string bold = "assets_kestrune/fonts/Purista Bold";
    const Value gray = palette("newGray");
    const Value black = palette("black");
    // The caller's own value wins, so fontSize 20 survives the style's 16, but a shadowColor of
    // false counts as unset and is filled with black. An unknown style keeps its name and takes
    // the defaults, such as size 12. A known fallback stands in for the default style, which is
    // why staminaBar ends without a shadowColor; an unknown fallback leads back to the defaults.
    const Completion table[] = {
        {{{"style", "defaultCenterBold"}},
         std::nullopt,
         {{"font", bold}, {"fontSize", 16}, {"txtColor", gray}, {"txtAlign", "center"}, {"shadowColor", black},
          {"txtAlignHorizontal", "center"}, {"txtAlignVertical", "center"}},
         {}},
        {{{"style", "defaultCenterBold"}, {"fontSize", 20}}, std::nullopt, {{"fontSize", 20}}, {}},
        {{{"shadowColor", false}}, std::nullopt, {{"shadowColor", black}}, {}},
        {{{"style", "noSuchStyle"}},
         std::nullopt,
         {{"style", "noSuchStyle"}, {"fontSize", 12}, {"txtColor", gray}, {"shadowColor", black}},
         {"txtAlign"}},
        {{{"style", "staminaBar"}},
         "defaultProgressBar",
         {{"font", bold}, {"txtColor", gray}, {"fontSize", 10}, {"txtAlignHorizontal", "left"},
          {"txtAlignVertical", "center"}},
         {"shadowColor"}},
        {{}, "noSuchFallback", {{"fontSize", 12}, {"shadowColor", black}}, {}},
        {{{"style", "poolSizeLabel"}}, std::nullopt, {{"fontSize", 12}}, {}},
        {{{"style", "cardLevel"}}, std::nullopt, {{"txtColor", palette("yellow")}}, {}},
    };
    for (const Completion& row : table) {
        // Completion writes into the options, so it works on a copy and the row stays intact for
        // the failure message.
        Value options = row.options;
        Styles::getInstance().updateOptions(options, row.fallback);
        for (const auto& [field, value] : row.expected.items()) EXPECT_EQ(options[field], value) << row.options.dump() << " " << field;
        for (const std::string& field : row.absent) EXPECT_FALSE(options.contains(field)) << row.options.dump() << " " << field;
    }
}

// The same style name gives 12 in the other game's table, so the size shows which game's styles
// are installed.
TEST_F(StylesTest, ZorvanePoolSizeLabelIsLarger) {
    loadGame(false);
    Value options = {{"style", "poolSizeLabel"}};
    Styles::getInstance().updateOptions(options);
    EXPECT_EQ(options["fontSize"], 14);
}

// The colour "transparent" exists on both sides, and the game's entry wins: its alpha goes from 1
// to 2. The sizes are exact, so adding a colour or a style to these tables means changing the
// counts here.
TEST_F(StylesTest, SetStylesMergesTheGamePaletteInPlace) {
    const Value& earlyReference = Styles::getInstance().colors();
    EXPECT_EQ(earlyReference.size(), 34u);
    EXPECT_EQ(earlyReference["transparent"]["a"], 1);
    loadGame(true);
    // Taken anew, since loadGame resets Styles after the early reference was made.
    const Value& colors = Styles::getInstance().colors();
    EXPECT_EQ(colors.size(), 74u);
    EXPECT_EQ(colors["transparent"], color(0, 0, 0, 2));
    EXPECT_EQ(colors["grayTransparent"], color(0, 0, 0, 148));
    EXPECT_EQ(colors["white"], color(255, 255, 255));
    EXPECT_TRUE(colors.contains("newGray"));
    EXPECT_EQ(Styles::getInstance().styles().size(), 85u);
}

// Code may hold on to a single colour, so installing a palette has to overwrite the entry where it
// lies. Replacing the whole table would leave such a reference behind.
TEST_F(StylesTest, AReferenceTakenBeforeSetStylesSeesTheGameColours) {
    Styles& styles = Styles::getInstance();
    const Value& white = styles.colors()["white"];
    styles.setStyles({{"default", Value::object()}}, {{"white", color(1, 2, 3, 4)}, {"extra", color(5, 6, 7)}});
    // Read through the old reference on purpose; a new lookup would pass even if the entry had
    // moved.
    EXPECT_EQ(white, color(1, 2, 3, 4));
    EXPECT_EQ(styles.colors()["extra"], color(5, 6, 7));
    EXPECT_FALSE(styles.styles().contains("input"));  // the built-in styles are no longer consulted
}

// No game is loaded, so the style "input" has to come from the built-in table, which the test
// above shows is dropped once a game sets its own.
TEST_F(StylesTest, BuiltInStylesServeUntilAGameInstallsItsOwn) {
    Value options = {{"style", "input"}};
    Styles::getInstance().updateOptions(options);
    EXPECT_EQ(options["txtColor"], color(0, 0, 0));
    EXPECT_EQ(options["font"], systemFont);
}

struct FontCase {
    bool kestrune;
    const char* platformName;
    const char* role;
    std::string font;
};

// The same role and platform can differ by game: on "Win" the standard role is the system font in
// one and a named font in the other. A role without a font for the platform gets the system font.
TEST_F(StylesTest, ChoosesFontsByRoleAndPlatform) {
    const FontCase table[] = {
        {true, "Android", Fonts::BOLD, "assets_kestrune/fonts/Purista Bold"},
        {true, "iPhone OS", Fonts::BOLD, "Purista-Bold"},
        {true, "Win", Fonts::BOLD, systemFont},
        {true, "Win", Fonts::STANDARD, systemFont},
        {true, "Android", Fonts::EXTRABOLD, systemFont},
        {true, "Desktop", Fonts::BOLD, systemFont},
        {true, "Windows Phone", Fonts::GOOGLEBOLD, "assets_kestrune/fonts/Roboto Bold"},
        {false, "iPhone OS", Fonts::THIN, "CgTimes-Bold"},
        {false, "Win", Fonts::STANDARD, "Proxima Nova Lt"},
        {false, "Mac OS X", Fonts::EXTRABOLD, systemFont},
    };
    for (const FontCase& row : table) {
        loadGame(row.kestrune, row.platformName);
        EXPECT_EQ(Fonts::getInstance().getFont(row.role), row.font) << row.platformName << " " << row.role;
    }
    // After a reset without new tables, the bold role has to fall back to the system font too.
    Fonts::resetForTests();
    EXPECT_EQ(Fonts::getInstance().getBoldFont(), systemFont);
}

}  // namespace
}  // namespace pellux::common
