/*
 * Builds the border's widgets once for a neutral "common" look and then refills them from each
 * card passed to `update`. `build` measures the card area first, because the bars and the XP bar
 * are placed from that size. The parts are held weakly and may be absent, by option or because
 * they could not be made, so each use locks and checks them. `update` swaps pictures and texts but
 * keeps the placement that `build` chose.
 */
#include "ui/components/comp_card_info.h"

#include <map>

#include "game/cardmanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "factory/uifactory2.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "util/cardutil.h"

namespace ui::components {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;

// The same layout gives the view its place and `build` its measurements, so the bars fit the view.
constexpr const char* area = "cardv3.cardImage";
// How far above the border's bottom edge the XP bar is centred.
constexpr double barInset = 8;

WidgetPtr borderLabel(const WidgetPtr& parent, const char* layout) {
    WidgetOptions options;
    options.parent = parent;
    options.data = {{"layout", layout},
                    {"txt", ""},
                    {"font", pellux::common::Fonts::getInstance().getBoldFont()},
                    {"txtAlignHorizontal", "left"},
                    {"fitText", true},
                    {"fitStep", 0.5},
                    {"fontSize", 13},
                    {"shadowColor", {{"r", 0}, {"g", 0}, {"b", 0}}},
                    {"shadowOffset", {{"x", 1}, {"y", 1}}}};
    const auto label = factory::uifactory2::createLabel(options);
    // The label is drawn at half its nominal size, so the font size of 13 appears as 6.5.
    if (label) label->xScale = label->yScale = 0.5;
    return label;
}

// The text and, unless null, its colour in one redraw: a factory label redraws what a call leaves
// out from its creation's options, so a colour set on its own would drop the text shown.
void showText(const WidgetPtr& label, const std::string& text, const Value& color) {
    if (!label) return;
    Value call = {{"txt", text}};
    // A null colour is left out of the call, and the label then falls back on its creation
    // options.
    if (!color.is_null()) call["txtColor"] = color;
    WidgetOptions options;
    options.data = std::move(call);
    label->update(options);
}

}  // namespace

// The match is exact and case-sensitive: "rare" gives "Rare", while "Rare" gives none.
std::optional<std::string> CompCardInfo::rarityKey(const std::string& rarity) {
    static const std::map<std::string, std::string> keys = {
        {"common", "Common"}, {"standard", "Standard"},   {"uncommon", "Uncommon"}, {"rare", "Rare"},
        {"heroic", "Heroic"}, {"legendary", "Legendary"}, {"ultimate", "Ultimate"}};
    const auto it = keys.find(rarity);
    return it == keys.end() ? std::nullopt : std::optional(it->second);
}

// Keys are the race names as the card records spell them, matched exactly.
std::optional<std::string> CompCardInfo::raceIcon(const std::string& race) {
    static const std::map<std::string, std::string> icons = {
        {"Elfen", "assets/gfx/hud/cardframe/raceicons/hud_elficon01.png"},
        {"Neutral", "assets/gfx/hud/cardframe/raceicons/hud_neutralicon01.png"},
        {"Orks", "assets/gfx/hud/cardframe/raceicons/hud_orcicon01.png"},
        {"Zwerge", "assets/gfx/hud/cardframe/raceicons/hud_dwarficon01.png"}};
    const auto it = icons.find(race);
    return it == icons.end() ? std::nullopt : std::optional(it->second);
}

std::string CompCardInfo::barPicture(const std::string& rarity, bool top) {
    return "assets/gfx/hud/cardframe/" + rarity + "/carddetail_" + (top ? "top_" : "bottom_") + rarity + ".png";
}

std::shared_ptr<CompCardInfo> CompCardInfo::create(const Options& options) {
    const auto view = card_parts::container(options.parent, area);
    if (!view) return nullptr;
    const auto border = view->own(std::make_shared<CompCardInfo>());
    // Must come before `build`, which reaches the view through `view_`, as does `bar`.
    border->view_ = view;
    border->build(options);
    // Removing the view also exits the XP bar. The weak pointer keeps the hook from holding the
    // border alive.
    view->addRemovalHook([weak = std::weak_ptr(border)] {
        if (const auto self = weak.lock()) self->exit();
    });
    return border;
}

void CompCardInfo::build(const Options& options) {
    const auto view = view_.lock();
    const auto size = card_parts::layoutSize(area);
    // `bar` scales and places by these two fields, so they are set before the first bar is made.
    width_ = size.width;
    height_ = size.height;
    // The common pictures are there to be measured: `update` copies the position and scale of the
    // bar it replaces, so a bar without a picture here would stay without one.
    topPicture_ = barPicture("common", true);
    top_ = bar(true, topPicture_);
    bottom_ = bar(false, barPicture("common", false));
    race_ = card_parts::container(view, "card_info.raceIcon");
    name_ = borderLabel(view, "card_info.cardName");
    if (options.showXpBar) {
        WidgetOptions xp;
        xp.parent = view;
        xp.data = {{"layout", "default.center"},
                   {"img", "assets/gfx/hud/progressbar/hud_progressbarviolet02.png"},
                   {"leftImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceleft.png"},
                   {"rightImg", "assets/gfx/hud/progressbar/hud_progressbar_3sliceright.png"},
                   {"current", 0}, {"min", 0}, {"max", 0}, {"fontSize", 12}};
        if (const auto made = CompProgressBar::create(xp)) {
            made->setAlphaHelper(view);
            const auto barView = made->getViewObject();
            barView->xScale = 0.3;
            barView->yScale = 0.35;
            // Coordinates start at the centre and y grows downwards. A height of 128 puts the bar
            // at 64 - 8 = 56.
            barView->y = height_ / 2 - barInset;
            made->setLabelVisible(true);
            // A channel missing from the palette colour counts as 0.
            const Value yellow = card_parts::paletteColor("yellow");
            made->setTextColor({qvlib::numberField(yellow, "r").value_or(0), qvlib::numberField(yellow, "g").value_or(0),
                                qvlib::numberField(yellow, "b").value_or(0)});
            made->setCustomText("");
            made->enter();
            // Stays unset without `showXpBar`, and `xpBar()` then returns null.
            xpBar_ = made;
        }
        card_parts::container(view, "card_info.xpIcon", std::string("assets/gfx/hud/icons/hud_experienceicon01.png"));
    }
    rarity_ = borderLabel(view, "card_info.rarityLbl");
    if (options.showEvolutionLevel) {
        // All grey points are made before the lit ones, which share their layouts. Lit points
        // start hidden, and showing one covers its grey twin. Without this option `lit_` stays
        // empty and `litPoints` returns 0.
        for (int point = 1; point <= evolutionPoints; ++point)
            card_parts::container(view, "card_info.evolutionPoint" + std::to_string(point),
                                  std::string("assets/gfx/hud/icons/hud_evolution_grey.png"));
        for (int point = 1; point <= evolutionPoints; ++point) {
            const auto lit = card_parts::container(view, "card_info.evolutionPoint" + std::to_string(point),
                                                   std::string("assets/gfx/hud/icons/hud_evolution.png"));
            if (lit) lit->isVisible = false;
            lit_[point - 1] = lit;
        }
    }
}

// A bar spans the border's width at its natural aspect, on the top or the bottom edge.
WidgetPtr CompCardInfo::bar(bool top, const std::string& picture) {
    const auto made = card_parts::container(view_.lock(), "default.center", picture);
    const auto image = made ? made->renderer.get("img") : nullptr;
    if (!image) return made;
    // With the reference point on the outer edge, the y set below is that of the edge itself: for
    // a height of 128, -64 for the top bar and 64 for the bottom one.
    image->setReferencePoint(top ? platform::display::ReferencePoint::TopCenter
                                 : platform::display::ReferencePoint::BottomCenter);
    // One factor for both axes keeps the aspect: a border 90 wide and a picture 180 wide give 0.5.
    // A picture without width keeps its scale, which avoids a division by zero.
    if (image->width() > 0) image->xScale = image->yScale = width_ / image->width();
    image->x = 0;
    image->y = top ? -height_ / 2 : height_ / 2;
    return made;
}

void CompCardInfo::update(CardParams& params) {
    if (!params.cardData) return;
    const Value& card = *params.cardData;
    // A race without an icon leaves the earlier icon and `racePicture_` in place.
    if (const auto icon = raceIcon(qvlib::stringField(card, "race"))) {
        racePicture_ = *icon;
        if (const auto race = race_.lock()) {
            card_parts::setImage(race, *icon);
            // The scale is set on the image that is there after the swap, so it has to follow
            // `setImage`.
            if (const auto image = race->renderer.get("img")) image->xScale = image->yScale = 0.4;
        }
    }
    const std::string rarity = qvlib::stringField(card, "rarity");
    const Value color = card_parts::paletteColor(rarity);
    topPicture_ = barPicture(rarity, true);
    for (const bool top : {true, false}) {
        const auto holder = (top ? top_ : bottom_).lock();
        const auto old = holder ? holder->renderer.get("img") : nullptr;
        if (!old) continue;
        // The placement is read before `setImage` replaces the image. The scale is carried over,
        // not computed again, so a rarity's bars fill the width when their pictures are as wide as
        // the common ones.
        const double x = old->x, y = old->y, xScale = old->xScale, yScale = old->yScale;
        const auto reference = old->referencePoint();
        card_parts::setImage(holder, barPicture(rarity, top));
        if (const auto image = holder->renderer.get("img")) {
            // The reference point comes back first, since the saved x and y were read relative to
            // it.
            image->setReferencePoint(reference);
            image->x = x;
            image->y = y;
            image->xScale = xScale;
            image->yScale = yScale;
        }
    }

    auto& cards = game::CardManager::getInstance();
    // The maximum level goes into the text only for a card that has card operations. The bar's
    // range below looks its maximum up by the card's id instead.
    levelText_ = card_parts::levelText(
        card, cards.hasCardOperations(params.cardData) ? cards.getCardMaxLevelOfCardData(card) : std::nullopt);
    if (const auto bar = xpBar()) {
        bar->setCustomText(levelText_);
        // Without a range the bar keeps its earlier values, though its text is already the new
        // one.
        if (const auto range = card_parts::xpRange(card, cards.getCardMaxLevel(card.value("id", Value()))))
            bar->update({{"min", range->min}, {"max", range->max}, {"current", range->current}});
    }

    // Name and rarity share the palette colour of the rarity.
    showText(name_.lock(), qvlib::stringField(card, "longName"), color);
    const auto key = rarityKey(rarity);
    rarityText_ = key ? _T(*key) : "";
    showText(rarity_.lock(), rarityText_, color);

    const int stage = util::cardutil::getEvolutionLevel(card);
    // Stage 3 shows points 1 to 3 and hides 4 and 5. A stage of 0 shows none and one above 5 shows
    // them all. Points are also switched off, so a border can go from a higher stage to a lower
    // one.
    for (int point = 1; point <= evolutionPoints; ++point)
        if (const auto lit = lit_[point - 1].lock()) lit->isVisible = point <= stage;
}

int CompCardInfo::litPoints() const {
    int lit = 0;
    // Counts what the widgets show, not the last stage, so points already removed do not count.
    for (const auto& point : lit_)
        if (const auto shown = point.lock(); shown && shown->isVisible) ++lit;
    return lit;
}

void CompCardInfo::enter() {
    if (const auto bar = xpBar()) bar->enter();
}

// Runs on the owner's call and also from the view's removal hook. By then the bar may be gone,
// hence the check.
void CompCardInfo::exit() {
    if (const auto bar = xpBar()) bar->exit();
}

}  // namespace ui::components
