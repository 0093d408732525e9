/*
 * Fills a bare row with one card's picture, icon and bar, and moves the bar when experience is
 * added. Entering discards the previous contents, which hang below one group, so a row can be used
 * again for another card. Both entering and adding experience derive level, maximum and range from
 * a card record and pass them to the same small display helpers. The card manager is heard from
 * the end of entering until exit, which entering also calls first.
 */
#include "ui/components/comp_pvpresult_card_entry.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/common/assets.h"
#include "pellux-ui-lib/common/styles.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "pellux-ui-lib/widgets/ui.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "util/util.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using qvlib::member;
using qvlib::numberOr;

qvlib::logging::Logger& pvpResultLogger() { return qvlib::logging::getLogger("PVPRESULT"); }

game::CardManager& cards() { return game::CardManager::getInstance(); }

// Strings are taken as they are, because dumping them would add quotes; the number 7 becomes "7".
std::string textOfId(const Value& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

double transitionMs(bool withTransition) { return withTransition ? CompProgressBar::defaultTime : 0; }

}  // namespace

std::shared_ptr<CompPvpresultCardEntry> CompPvpresultCardEntry::create(const Options& options) {
    auto viewOptions = std::make_shared<WidgetOptions>();
    viewOptions->parent = options.parent;
    viewOptions->data = {{"layout", options.layout}};
    const auto view = Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto entry = std::make_shared<CompPvpresultCardEntry>();
    entry->view_ = view;
    const auto handle = view->own(std::move(entry));
    util::destroyOnRemoval(*view, handle);
    return handle;
}

// Searches the curve's steps for an exact level match, so their order does not matter. A matching
// step without `xp` counts as 0, which differs from no result for a missing step or curve.
std::optional<double> CompPvpresultCardEntry::levelXp(const Value& card, double level) {
    const Value& curve = member(card, "levelCurve");
    if (curve.is_null()) return std::nullopt;
    const auto levels = server::MetadataManager::getInstance().getCardLevelData(textOfId(curve));
    if (!levels || !levels->is_array()) return std::nullopt;
    for (const Value& step : *levels)
        if (numberOr(member(step, "level"), 0) == level) return numberOr(member(step, "xp"), 0);
    return std::nullopt;
}

// With level 3 at 200 and level 4 at 350, level 3 gives {200, 350}. The last level of a curve has
// no successor and therefore no range.
std::optional<std::pair<double, double>> CompPvpresultCardEntry::levelRange(const Value& card, double level) {
    const auto from = levelXp(card, level), to = levelXp(card, level + 1);
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::string CompPvpresultCardEntry::levelTextOf(double level, bool atMax) {
    // The cast drops the fraction part, so a level held as 3.0 is printed as "3".
    return _T(atMax ? "Level #level# (MAX)" : "Level #level#", {{"level", static_cast<long long>(level)}});
}

void CompPvpresultCardEntry::enter(const game::CardPtr& card, int count) {
    const auto view = getViewObject();
    if (!view) return;
    // Drops the subscription for the previous card before a new one is made, and for an empty slot
    // as well.
    exit();
    if (const auto old = content_.lock()) old->removeSelf();
    bar_.reset();
    thumbnail_.reset();
    card_ = card;
    levelText_.clear();
    // Set before the check for a null card, so an empty slot is transparent too.
    view->alpha = 0;
    if (!card) return;
    const auto content = platform::display::Group::create(view.get());
    content_ = content;
    const double side = count % 2 == 0 ? -1 : 1;
    // Through the toolkit, which serves a card's remote thumbnail from the picture cache. The
    // picture sits in a holder at its place beside the row's point (the layout entry's own x and
    // y, not placed on the screen): a remote picture centres itself in its parent once its
    // download has ended.
    if (const auto picture = pellux::common::Assets::getInstance().getImage(game::CardManager::getThumbImageOfCard(*card))) {
        thumbnail_ = platform::display::Group::create(content.get());
        thumbnail_->insert(picture);
        thumbnail_->xScale = thumbnail_->yScale = pictureScale;
        const Value place = pellux::layouts::LayoutManager::getInstance().getLayout("pvpResultCard.image");
        thumbnail_->x = numberOr(member(place, "x"), 0);
        thumbnail_->y = numberOr(member(place, "y"), 0);
    }
    WidgetOptions barOptions;
    barOptions.parent = content;
    // The empty range is a starting state; showBar or showEmptyBar sets the real one at the end of
    // this method.
    barOptions.data = {{"img", barImg}, {"min", 0}, {"max", 0}, {"current", 0}, {"textVisible", true}};
    bar_ = CompProgressBar::create(barOptions);
    if (bar_) {
        // A missing colour or channel falls back to 0, so without the style entry the text is
        // black.
        const Value gray = pellux::common::Styles::getInstance().colors().value("newGray", Value::object());
        const CompProgressBar::Color color{numberOr(member(gray, "r"), 0), numberOr(member(gray, "g"), 0),
                                           numberOr(member(gray, "b"), 0)};
        bar_->setTextColor(color);
    }
    // The picture stands 100 left of the row's point; the bar, held at its left end, beside it.
    const auto barView = bar_ ? bar_->getViewObject() : nullptr;
    const auto fill = bar_ ? bar_->fill() : nullptr;
    const double barWidth = fill ? fill->width() : 0;
    // `left` is the bar's left end. With a bar 200 wide, an odd row gets -100 + 50 = -50 and the
    // bar covers -50 to 150; an even row gets -100 - 50 - 200 = -350 and the bar covers -350 to
    // -150.
    const double left = side > 0 ? -100 + barGap : -100 - barGap - barWidth;
    // The view is placed by its centre, hence half the width is added to the left end.
    if (barView) barView->x = left + barWidth / 2;
    if (const auto icon = qvlib::display::newImage(content.get(), iconImg)) {
        icon->x = left;
        if (barView) icon->y = barView->y;
    }
    const Value& id = member(*card, "id");
    // The handler keeps its own copy of the id and compares it, since the manager's event can
    // concern another card.
    cardsListener_.setHandler("cardLevelUpHandler", [this, id](qvlib::EventDispatcher&, const Value& levelled) {
        if (member(levelled, "id") == id) emit("cardLeveledUp", {{"name", "cardLeveledUp"}, {"cardId", id}});
    });
    cardsListener_.subscribeTo(cards(), "cardLevelUp");
    const double level = numberOr(member(*card, "level"), 1);
    const bool atMax = isAtMax(*card, level);
    showText(level, atMax);
    if (atMax) {
        showEmptyBar(false);
    } else {
        showBar(levelRange(*card, level), numberOr(member(*card, "xp"), 0), false);
    }
}

void CompPvpresultCardEntry::exit() { cardsListener_.unsubscribeFrom(cards()); }

// A card without a known maximum level is never at its maximum.
bool CompPvpresultCardEntry::isAtMax(const Value& card, double level) {
    const auto maxLevel = cards().getCardMaxLevelOfCardData(card);
    return maxLevel && level >= *maxLevel;
}

void CompPvpresultCardEntry::showText(double level, bool atMax) {
    levelText_ = levelTextOf(level, atMax);
    if (bar_) bar_->setCustomText(levelText_);
}

void CompPvpresultCardEntry::showEmptyBar(bool withTransition) {
    // The range 0 to 1 with the value 0 draws an empty bar without a range of zero width.
    if (bar_) bar_->update({{"min", 0}, {"max", 1}, {"current", 0}, {"transitionTime", transitionMs(withTransition)}});
}

// The experience is held inside the range: 120 in a range of 200 to 350 shows as 200. The clamp
// requires that the upper bound is not below the lower one, so a curve must not fall from one
// level to the next.
void CompPvpresultCardEntry::showBar(const std::optional<std::pair<double, double>>& range, double xp, bool withTransition) {
    if (!range) {
        pvpResultLogger().warn("card entry: the level curve of card", card_ ? textOfId(member(*card_, "id")) : std::string("?"),
                      "lacks the levels of its bar; the bar stays empty");
        return showEmptyBar(withTransition);
    }
    if (!bar_) return;
    bar_->update({{"min", range->first},
                  {"max", range->second},
                  {"current", std::clamp(xp, range->first, range->second)},
                  {"transitionTime", transitionMs(withTransition)}});
}

// The text is chosen before the experience is added: a card that reaches its maximum level now
// shows no "(MAX)" yet.
bool CompPvpresultCardEntry::updateXp(double xp, bool skipCredit) {
    if (!card_) return false;
    const Value& id = member(*card_, "id");
    // The level and experience come from the player's own record, not from the card given to
    // enter, which may be another object.
    const game::CardPtr owned = cards().getCard(id);
    if (!owned) {
        pvpResultLogger().warn("card entry: the player owns no card", textOfId(id), "; its experience is not shown");
        return false;
    }
    const double level = numberOr(member(*owned, "level"), 1);
    // Read into a local value before the credit, because crediting can change the owned record.
    const double before = numberOr(member(*owned, "xp"), 0);
    const bool wasAtMax = isAtMax(*owned, level);
    const auto next = levelXp(*owned, level + 1);
    // With 180 before, 40 gained and the next level at 200, the sum of 220 levels the card up. A
    // gain worth several levels still counts as one, and the clamp in showBar then fills the bar
    // to the end of that level's range.
    const bool levelledUp = !wasAtMax && next && before + xp >= *next;
    showText(levelledUp ? level + 1 : level, wasAtMax);
    // The bar reads the curve of the record as it is before the credit.
    const Value record = *owned;
    if (!skipCredit) cards().addXpToCard(id, xp);
    card_ = owned;
    // A level-up is handled before the maximum is tested, so a card that has just reached its last
    // level also takes this branch. If the curve has no further step, showBar finds no range and
    // leaves the bar empty.
    if (levelledUp) {
        showBar(levelRange(record, level + 1), before + xp, true);
    } else if (isAtMax(*owned, numberOr(member(*owned, "level"), 1))) {
        showEmptyBar(true);
    } else {
        showBar(levelRange(record, level), before + xp, true);
    }
    return levelledUp;
}

}  // namespace ui::components
