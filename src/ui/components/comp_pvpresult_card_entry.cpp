#include "ui/components/comp_pvpresult_card_entry.h"

#include <algorithm>
#include <cmath>

#include "pellux-ui-lib/widgets/ui.h"
#include "platform/display/text.h"
#include "qvlib/display/autohd.h"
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

std::optional<std::pair<double, double>> CompPvpresultCardEntry::levelRange(const Value& card, double level) {
    const Value& curve = member(card, "levelCurve");
    if (curve.is_null()) return std::nullopt;
    const auto levels = server::MetadataManager::getInstance().getCardLevelData(textOfId(curve));
    if (!levels || !levels->is_array()) return std::nullopt;
    std::optional<double> from, to;
    for (const Value& step : *levels) {
        const double stepLevel = numberOr(member(step, "level"), 0);
        if (stepLevel == level) from = numberOr(member(step, "xp"), 0);
        if (stepLevel == level + 1) to = numberOr(member(step, "xp"), 0);
    }
    if (!from || !to) return std::nullopt;
    return std::pair{*from, *to};
}

std::string CompPvpresultCardEntry::levelTextOf(double level, bool atMax) {
    return "Level " + std::to_string(static_cast<long long>(level)) + (atMax ? " (MAX)" : "");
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
    showLevel(level, numberOr(member(*card, "xp"), 0), false);
}

void CompPvpresultCardEntry::showLevel(double level, double xp, bool withTransition) {
    const auto maxLevel = card_ ? cards().getCardMaxLevelOfCardData(*card_) : std::nullopt;
    const bool atMax = maxLevel && level >= *maxLevel;
    levelText_ = levelTextOf(level, atMax);
    if (const auto text = std::dynamic_pointer_cast<platform::display::Text>(label_)) text->setText(levelText_);
    if (!bar_) return;
    const auto range = atMax ? std::nullopt : levelRange(*card_, level);
    if (!range) {
        bar_->update({{"min", 0}, {"max", 1}, {"current", 0}, {"withTransition", withTransition}});
        return;
    }
    bar_->update({{"min", range->first},
                  {"max", range->second},
                  {"current", std::clamp(xp, range->first, range->second)},
                  {"withTransition", withTransition}});
}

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
    const auto maxLevel = cards().getCardMaxLevelOfCardData(*owned);
    const auto range = levelRange(*owned, level);
    const bool levelledUp = range && maxLevel && level < *maxLevel && before + xp >= range->second;
    if (!skipCredit) cards().addXpToCard(id, xp);
    card_ = owned;
    showLevel(levelledUp ? level + 1 : level, before + xp, true);
    return levelledUp;
}

}  // namespace ui::components
