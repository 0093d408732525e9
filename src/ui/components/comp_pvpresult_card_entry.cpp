#include "ui/components/comp_pvpresult_card_entry.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/text.h"
#include "qvlib/display/autohd.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/screenhelper.h"

namespace ui::components {

namespace {

using pellux::widgets::Ui;
using pellux::widgets::WidgetOptions;
using qvlib::member;
using qvlib::numberOr;

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("PVPRESULT"); }

game::CardManager& cards() { return game::CardManager::getInstance(); }

const Value violet = {{"r", 150}, {"g", 80}, {"b", 210}, {"a", 255}};

std::string textOfId(const Value& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

}  // namespace

std::shared_ptr<CompPvpresultCardEntry> CompPvpresultCardEntry::create(const Options& options) {
    auto viewOptions = std::make_shared<WidgetOptions>();
    viewOptions->parent = options.parent;
    viewOptions->data = {{"layout", options.layout}};
    const auto view = Ui::createContainer(viewOptions);
    if (!view) return nullptr;
    auto entry = std::make_shared<CompPvpresultCardEntry>();
    entry->view_ = view;
    return view->own(std::move(entry));
}

std::optional<double> CompPvpresultCardEntry::levelXp(const Value& card, double level) {
    const Value& curve = member(card, "levelCurve");
    if (curve.is_null()) return std::nullopt;
    const auto levels = server::MetadataManager::getInstance().getCardLevelData(textOfId(curve));
    if (!levels || !levels->is_array()) return std::nullopt;
    for (const Value& step : *levels)
        if (numberOr(member(step, "level"), 0) == level) return numberOr(member(step, "xp"), 0);
    return std::nullopt;
}

std::optional<std::pair<double, double>> CompPvpresultCardEntry::levelRange(const Value& card, double level) {
    const auto from = levelXp(card, level), to = levelXp(card, level + 1);
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::string CompPvpresultCardEntry::levelTextOf(double level, bool atMax) {
    return _T(atMax ? "Level #level# (MAX)" : "Level #level#", {{"level", static_cast<long long>(level)}});
}

void CompPvpresultCardEntry::enter(const game::CardPtr& card, int count) {
    const auto view = getViewObject();
    if (!view) return;
    if (const auto old = content_.lock()) old->removeSelf();
    bar_.reset();
    label_.reset();
    card_ = card;
    levelText_.clear();
    view->alpha = 0;
    if (!card) return;
    const auto content = platform::display::Group::create(view.get());
    content_ = content;
    const double side = count % 2 == 0 ? -1 : 1;
    if (const auto picture = qvlib::display::newImage(content.get(), game::CardManager::getThumbImageOfCard(*card))) {
        picture->xScale = picture->yScale = pictureScale;
        common::screenhelper::placeAt(*picture, "pvpResultCard.image");
    }
    WidgetOptions barOptions;
    barOptions.parent = content;
    barOptions.data = {{"barWidth", barWidth}, {"barHeight", barHeight}, {"barColor", violet},
                       {"labelVisible", false},  {"min", 0},             {"max", 1},
                       {"current", 0}};
    bar_ = CompProgressBarV2::create(barOptions);
    // The picture stands 100 left of the row's point; the bar and its text beside it.
    const double left = side > 0 ? -100 + barGap : -100 - barGap - barWidth;
    if (const auto barView = bar_ ? bar_->getViewObject() : nullptr) barView->x = left;
    label_ = platform::display::newText(content.get(), {.text = "", .fontSize = 12});
    if (label_) {
        label_->x = left;
        label_->y = -16;
    }
    const double level = numberOr(member(*card, "level"), 1);
    const bool atMax = isAtMax(*card, level);
    showText(level, atMax);
    if (atMax) {
        showEmptyBar(false);
    } else {
        showBar(levelRange(*card, level), numberOr(member(*card, "xp"), 0), false);
    }
}

bool CompPvpresultCardEntry::isAtMax(const Value& card, double level) {
    const auto maxLevel = cards().getCardMaxLevelOfCardData(card);
    return maxLevel && level >= *maxLevel;
}

void CompPvpresultCardEntry::showText(double level, bool atMax) {
    levelText_ = levelTextOf(level, atMax);
    if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(label_)) text->setText(levelText_);
}

void CompPvpresultCardEntry::showEmptyBar(bool withTransition) {
    if (bar_) bar_->update({{"min", 0}, {"max", 1}, {"current", 0}, {"withTransition", withTransition}});
}

void CompPvpresultCardEntry::showBar(const std::optional<std::pair<double, double>>& range, double xp, bool withTransition) {
    if (!range) {
        logger().warn("card entry: the level curve of card", card_ ? textOfId(member(*card_, "id")) : std::string("?"),
                      "lacks the levels of its bar; the bar stays empty");
        return showEmptyBar(withTransition);
    }
    if (!bar_) return;
    bar_->update({{"min", range->first},
                  {"max", range->second},
                  {"current", std::clamp(xp, range->first, range->second)},
                  {"withTransition", withTransition}});
}

// The text is chosen before the experience is added: a card that reaches its maximum level now
// shows no "(MAX)" yet.
bool CompPvpresultCardEntry::updateXp(double xp, bool skipCredit) {
    if (!card_) return false;
    const Value& id = member(*card_, "id");
    const game::CardPtr owned = cards().getCard(id);
    if (!owned) {
        logger().warn("card entry: the player owns no card", textOfId(id), "; its experience is not shown");
        return false;
    }
    const double level = numberOr(member(*owned, "level"), 1);
    const double before = numberOr(member(*owned, "xp"), 0);
    const bool wasAtMax = isAtMax(*owned, level);
    const auto next = levelXp(*owned, level + 1);
    const bool levelledUp = !wasAtMax && next && before + xp >= *next;
    showText(levelledUp ? level + 1 : level, wasAtMax);
    // The bar reads the curve of the record as it is before the credit.
    const Value record = *owned;
    if (!skipCredit) cards().addXpToCard(id, xp);
    card_ = owned;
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
