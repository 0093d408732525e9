/*
 * Supplies the parts of a skin that do not depend on the game: a base palette and a builder for
 * the text style table. A skin takes the base palette, adds its own colours, and passes the result
 * to the builder together with one font size. The builder also reads the font names from the
 * `Fonts` singleton, so the fonts must be registered first. Neither function installs anything;
 * the caller does that with the returned values.
 */
#include "ui/layouts/skin_styles.h"

#include <string>

#include "pellux-ui-lib/common/fonts.h"
#include "pellux-ui-lib/common/styles.h"

namespace ui::layouts {

using pellux::common::color;
using pellux::common::Fonts;

// Returns a new table at each call, so a skin can add to its copy or override it without touching
// another's. It is not enough for `buildSkinStyles` by itself: that also needs `newGray`, `red`,
// `green`, `blue`, `yellow`, `brightOrange`, `playerGold`, `xp`, `stamina`, `mana` and `health`.
Value sharedSkinColors() {
    // Three entries are black with a fourth argument and differ only in it: `lightBlack` 100,
    // `darkGrayTransparent` 190 and `transparent` 2.
    return {
        {"white", color(255, 255, 255)},         {"black", color(0, 0, 0)},
        {"headlinegrey", color(160, 160, 160)},  {"beige", color(235, 220, 190)},
        {"darkblue", color(20, 40, 90)},         {"lightBlack", color(0, 0, 0, 100)},
        {"darkGrayTransparent", color(0, 0, 0, 190)}, {"transparent", color(0, 0, 0, 2)},
        {"darkGreen", color(30, 110, 40)},       {"brightGreen", color(120, 255, 90)},
        {"pink", color(255, 150, 190)},          {"lightGreen", color(150, 230, 120)},
        {"shopBrown", color(110, 70, 35)},       {"lightpink", color(255, 200, 220)},
        {"enhanceYellow", color(255, 220, 60)},  {"evolveBlue", color(70, 160, 255)},
        {"sellGreen", color(90, 200, 70)},       {"tutorialGold", color(240, 190, 60)},
        {"shopOfferRed", color(220, 40, 30)},    {"shopOfferYellow", color(255, 230, 70)},
        {"boosterGreen", color(110, 230, 80)},   {"boosterYellow", color(255, 215, 50)},
        {"perfectHitYellow", color(255, 240, 80)}, {"bossNameColor", color(230, 60, 40)},
        {"rating", color(250, 240, 210)},        {"facebook", color(170, 205, 255)},
        {"bronze", color(205, 127, 50)},         {"silver", color(192, 192, 192)},
        {"gold", color(255, 200, 40)},           {"common", color(200, 200, 200)},
        {"standard", color(255, 255, 255)},
    };
}

// Builds the whole table in one pass from the palette, the registered fonts and
// `poolSizeFontSize`. Colours and font names are written into the styles as values, so a later
// change to the palette or the fonts shows only after the table is built and installed again.
Value buildSkinStyles(const Value& palette, double poolSizeFontSize) {
    const Fonts& fonts = Fonts::getInstance();
    // The three roles are read once here. `thin` serves only `defaultTimes`, so that style looks
    // like a bold one when a skin registers the same face for both roles.
    const std::string standard = fonts.getStdFont();
    const std::string bold = fonts.getBoldFont();
    const std::string thin = fonts.getThinFont();
    // Looks a colour up by its palette name. A name used in the table below must therefore be in
    // the palette passed in, either from the shared colours or from the skin.
    const auto c = [&](const char* name) { return palette.at(name); };
    // A style of font, size, palette colour and one alignment field ("" and 0 leave a field out).
    const auto style = [&](const std::string& font, double fontSize, const char* colorName, const char* alignField,
                           const char* align) {
        // Starts as an empty object, so the result is an object even if no field gets set. For
        // example, `style(bold, 10, "red", "txtAlign", "left")` sets font, size, colour and
        // `txtAlign`, while `style("", 0, nullptr, hLeft, "left")` sets `txtAlignHorizontal`
        // alone.
        Value result = Value::object();
        // An empty name from the font table would drop the field in the same way as a literal "".
        if (!font.empty()) result["font"] = font;
        if (fontSize > 0) result["fontSize"] = fontSize;
        // A null name leaves the colour out; otherwise the style stores the colour itself, not its
        // name.
        if (colorName) result["txtColor"] = c(colorName);
        // With a null field name, `align` is ignored, which is why the unaligned styles pass null
        // for both.
        if (alignField) result[alignField] = align;
        return result;
    };
    // Centres through `txtAlign`, not `txtAlignHorizontal`. `centered("", 42, "xp")` yields a
    // size, a colour and `txtAlign` "center", with no font field.
    const auto centered = [&](const std::string& font, double fontSize, const char* colorName) {
        return style(font, fontSize, colorName, "txtAlign", "center");
    };
    // Holds the name of a field, not a direction: it is also paired with "right" and "center"
    // below. Styles built with it carry `txtAlignHorizontal`, the others `txtAlign`, so keep a
    // style's field when changing its direction.
    const char* hLeft = "txtAlignHorizontal";

    // Keys here are style names and live apart from the palette's: `enhanceYellow`, `evolveBlue`
    // and `sellGreen` occur in both, as a style here and as a colour there. Entries that need both
    // alignment fields, or a colour from outside the palette as `greenCenterProgressBar` does, are
    // written out in full instead of going through the helpers. `staminaBar` is written out too
    // and sets only font and colour, unlike `xpBar` and `manaBar`, which also have a size and an
    // alignment.
    Value styles = {
        {"default",
         {{"font", standard}, {"fontSize", 12}, {"txtColor", c("newGray")}, {"shadowColor", c("black")},
          {"txtAlignHorizontal", "center"}, {"txtAlignVertical", "center"}}},
        {"defaultLeft", style("", 0, nullptr, hLeft, "left")},
        {"defaultBold", style(bold, 0, nullptr, nullptr, nullptr)},
        {"defaultBoldLeft", style(bold, 0, nullptr, hLeft, "left")},
        {"defaultBoldRight", style(bold, 0, nullptr, hLeft, "right")},
        {"smallBold", style(bold, 10, nullptr, nullptr, nullptr)},
        {"smallBoldLeft", style(bold, 10, nullptr, hLeft, "left")},
        {"largeBold", style(bold, 16, nullptr, nullptr, nullptr)},
        {"largeBoldLeft", style(bold, 16, nullptr, hLeft, "left")},
        {"defaultRight", style(standard, 16, "newGray", "txtAlign", "right")},
        {"defaultRightBold", style(bold, 16, "newGray", "txtAlign", "right")},
        {"defaultTimes", centered(thin, 16, "newGray")},
        {"defaultLargeBold", centered(bold, 20, "newGray")},
        {"defaultCenter", centered(standard, 16, "newGray")},
        {"boldLeftSmall", style(bold, 11, "newGray", "txtAlign", "left")},
        {"defaultLeftSmall", style(standard, 11, "newGray", "txtAlign", "left")},
        {"defaultCenterBold", centered(bold, 16, "newGray")},
        {"defaultCenterBoldLeft", style(bold, 16, "newGray", "txtAlign", "left")},
        {"blueCenterBold", centered(bold, 16, "blue")},
        {"defaultCenterBoldLarge", centered(bold, 19, "newGray")},
        {"darkGreenCenterBoldSmall", centered(bold, 11, "darkGreen")},
        {"defaultLeftBoldSmall", style(bold, 11, "newGray", "txtAlign", "left")},
        {"defaultCenterBoldSmall", centered(bold, 11, "newGray")},

        {"cardAttack", style(bold, 10, "red", "txtAlign", "left")},
        {"cardAttackRight", style(bold, 10, "red", "txtAlign", "right")},
        {"cardHealth", style(bold, 10, "green", "txtAlign", "left")},
        {"cardMana", style(bold, 10, "blue", "txtAlign", "right")},
        {"cardManaLeft", style(bold, 10, "blue", "txtAlign", "left")},
        {"cardLevel", centered(bold, 10, "yellow")},
        {"cardLevelLeft", style(bold, 10, "yellow", "txtAlign", "left")},
        {"cardSkill", centered(bold, 10, "brightOrange")},
        {"cardSkillRight", style(bold, 10, "brightOrange", "txtAlign", "right")},
        {"cardSkillLeft", style(bold, 10, "brightOrange", "txtAlign", "left")},
        {"cardEvolveRight", style(bold, 10, "yellow", "txtAlign", "right")},
        {"attack_card", centered(bold, 24, "red")},
        {"heal_card", centered(bold, 24, "green")},
        {"cardMagic", centered(bold, 24, "evolveBlue")},
        {"cardInvincible", centered(bold, 24, "gold")},
        {"attack", centered(bold, 30, "red")},
        {"perfectHit", centered(bold, 30, "perfectHitYellow")},
        {"fightPlayer1Name", style(bold, 16, "newGray", "txtAlign", "right")},
        {"fightPlayer2Name", style(bold, 16, "newGray", "txtAlign", "left")},
        {"roundLabel", centered(bold, 16, "newGray")},
        {"cardDeko", centered(bold, 22, "gold")},

        {"questBossTitle", centered(bold, 35, "bossNameColor")},
        {"questBossText", centered(bold, 26, "bossNameColor")},
        {"bossResultText", centered(bold, 20, "newGray")},
        {"mapButton", centered(bold, 14, "newGray")},
        {"pvpEasy", centered(bold, 16, "sellGreen")},
        {"pvpMedium", centered(bold, 16, "yellow")},
        {"pvpHard", centered(bold, 16, "red")},
        {"helperLabelPvp", centered(bold, 12, "newGray")},
        {"resultYellow", centered(bold, 18, "yellow")},

        {"shopSpecialOffer", centered(bold, 14, "shopOfferYellow")},
        {"shopSpecialOfferSmall", centered(bold, 12, "shopOfferYellow")},
        {"shopBold", centered(bold, 14, "newGray")},
        {"shopLightGreenLeftBold", style(bold, 12, "lightGreen", "txtAlign", "left")},
        {"shopDarkGreenLeftBold", style(bold, 12, "darkGreen", "txtAlign", "left")},
        {"shopLightGreenBold", centered(bold, 12, "lightGreen")},
        {"shopBrownBold", centered(bold, 14, "shopBrown")},
        {"shopBoldBright", centered(bold, 14, "white")},
        {"boosterGreenBold", centered(bold, 22, "boosterGreen")},
        {"boosterYellowBold", centered(bold, 16, "boosterYellow")},
        {"enhanceYellow", centered(bold, 16, "enhanceYellow")},
        {"evolveBlue", centered(bold, 16, "evolveBlue")},
        {"sellGreen", centered(bold, 16, "sellGreen")},

        {"hudheadline", centered(bold, 14, "newGray")},
        {"topbarCoins", style(bold, 12, "playerGold", hLeft, "left")},
        {"topbarStaminaPotion", style(bold, 10, "stamina", hLeft, "center")},
        {"topbarManaPotion", style(bold, 10, "mana", hLeft, "center")},
        {"topbarGems", style(bold, 12, "white", hLeft, "left")},
        {"loadingHeadline", centered(bold, 32, "newGray")},
        {"loadingHeadlineLeft", style(bold, 32, "newGray", "txtAlign", "left")},
        {"defaultProgressBar",
         {{"font", standard}, {"fontSize", 10}, {"txtColor", c("white")}, {"txtAlignHorizontal", "left"},
          {"txtAlignVertical", "center"}}},
        {"greenCenterProgressBar",
         {{"font", standard}, {"fontSize", 10}, {"txtColor", color(60, 255, 60)}, {"txtAlignHorizontal", "center"},
          {"txtAlignVertical", "center"}}},
        {"xpBar", style(bold, 10, "xp", hLeft, "center")},
        {"staminaBar", {{"font", bold}, {"txtColor", c("newGray")}}},
        {"manaBar", style(bold, 10, "mana", hLeft, "center")},
        {"levelLbl", centered("", 42, "xp")},
        {"staminaLbl", centered("", 14, "stamina")},
        {"manaLbl", centered("", 14, "mana")},
        {"healthLbl", centered("", 14, "health")},
        {"poolSizeLabel", centered(bold, poolSizeFontSize, "newGray")},

        {"tutorialBold", centered(bold, 16, "yellow")},
        {"helpsystem", centered(bold, 12, "yellow")},
    };
    // Handed back without being installed; the caller passes it to `setStyles` with the same
    // palette, so that styles and named colours agree.
    return styles;
}

}  // namespace ui::layouts
