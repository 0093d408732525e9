/*
 * Computes the two columns from one pair of start heights and a row step, so both strips keep the
 * same spacing.
 */
#include "ui/layouts/iphone/comp_card_stats_columns.h"

#include "ui/layouts/iphone/layout_entry.h"

namespace ui::layouts::iphone {

Value cardStatsColumns(double shift, bool withEvolve) {
    // Icons are measured from the bottom edge and texts from the centre, hence two start heights
    // for one row. Without a shift, attack has -25 and -10, health -12 and 3.
    constexpr double upperIcon = -25, upperText = -10, rowStep = 13;
    const auto left = [&](double iconY) { return at(9, iconY + shift, "bottomLeft"); };
    const auto right = [&](double iconY) { return at(-33, iconY + shift, "bottomRight"); };
    const auto leftText = [&](double textY) { return at(-27, textY + shift, "center"); };
    const auto rightText = [&](double textY) { return at(15, textY + shift, "center"); };
    Value group = {
        {"attackIcon", left(upperIcon)},          {"attackText", leftText(upperText)},
        {"healthIcon", left(upperIcon + rowStep)}, {"healthText", leftText(upperText + rowStep)},
        {"manaIcon", right(upperIcon)},           {"manaText", rightText(upperText)},
        {"skillIcon", right(upperIcon + rowStep)}, {"skillText", rightText(upperText + rowStep)},
        {"levelIcon", right(upperIcon)},          {"levelText", rightText(upperText)},
        {"inDeckIcon", box(-5, 20, 23, 17, "centerRight")},
    };
    // Evolve takes the very place of mana and level, so showing more than one of them at a time
    // would overlap.
    if (withEvolve) {
        group["evolveIcon"] = right(upperIcon);
        group["evolveText"] = rightText(upperText);
    }
    return group;
}

}  // namespace ui::layouts::iphone
