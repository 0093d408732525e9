/*
 * Shows the result of a finished league: create lays out blank labels, a picture holder and the
 * button, and update fills in whatever fields its record carries. Texts go through setText, which
 * keeps a copy by label name beside the widget so that they can be read back. Rewards are drawn by
 * showRewards, which makes icons on first use and reuses them on later updates through three
 * vectors that share one index. A press locks the button and then runs the stored callback.
 */
#include "ui/components/popups/comp_league_finish_popup.h"

#include <algorithm>
#include <cctype>

#include "pellux-ui-lib/common/styles.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "ui/components/popups/league_popup_parts.h"
#include "util/gfxutil.h"
#include "util/util.h"

namespace ui::components::popups {

namespace {

using pellux::widgets::WidgetPtr;
using qvlib::member;
using namespace league_popup;

std::string finishPlace(const char* key) { return std::string(CompLeagueFinishPopup::group) + "." + key; }

std::string upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Three rewards give 1 - 0.3 = 0.7; from five on the result stays at 0.5, so ten rewards do not
// shrink the icons to nothing.
double CompLeagueFinishPopup::iconScale(std::size_t count) { return std::max(1.0 - static_cast<double>(count) / 10, 0.5); }

// Dividing by count + 1 leaves the same gap at both screen edges as between icons: with a width of
// 400 and three icons they stand at 100, 200 and 300. The index starts at 1; 0 would be the left
// edge itself.
double CompLeagueFinishPopup::iconX(std::size_t index, std::size_t count, double width) {
    return static_cast<double>(index) / static_cast<double>(count + 1) * width;
}

std::shared_ptr<CompLeagueFinishPopup> CompLeagueFinishPopup::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto popup = view->own(std::make_shared<CompLeagueFinishPopup>());
    popup->self_ = popup;
    popup->view_ = view;
    popup->catcher_ = CompClickCatcher::create(
        {.layout = "default.center",
         .color = pellux::common::Styles::getInstance().colors().value("grayTransparent", Value()),
         .parent = view});
    // Created without a picture, which update supplies from currentLeagueBackground.
    popup->leagueImage_ = card_parts::container(view, finishPlace("topLeagueImage"));
    popup->league_ = card_parts::label(view, finishPlace("topLeagueLbl"), "defaultCenterBold", shadowed({{"fontSize", 25}}));
    // The frame is added after the picture and the league name, so those two have to be raised
    // again below.
    dressFrame(view, group);
    // The league passed stands on the frame's header.
    for (const auto& header : {popup->leagueImage_.lock(), popup->league_.lock()})
        if (header) header->toFront();
    card_parts::label(view, finishPlace("congratTextLbl"), "defaultCenterBold", bold({{"fontSize", 15}, {"txt", _T("Congratulation!")}}));
    popup->passed_ = card_parts::label(view, finishPlace("leaguePassedLbl"), "defaultCenterBold", bold({{"fontSize", 15}}));
    popup->rank_ = card_parts::label(view, finishPlace("yourRankLbl"), "defaultCenterBold", bold({{"fontSize", 23}}));
    popup->prompt_ = textBlock(view, finishPlace("enterNextLeagueTextLbl"), {{"fontSize", 15}, {"lineSpacing", -5}});
    popup->next_ = card_parts::label(view, finishPlace("nextLeagueLbl"), "defaultCenterBold", bold({{"fontSize", 23}, {"lineSpacing", -5}}));
    // The label is fixed here, unlike the other changing texts; only the action behind the button
    // comes with update. The weak pointer keeps the button from holding its own popup alive.
    popup->button_ = enterButton(view, group, _T("Enter League"), [weak = popup->self_] {
        if (const auto self = weak.lock()) self->press();
    });
    util::destroyOnRemoval(*view, popup);
    return popup;
}

// Any name other than the first four selects the next league's label, so a misspelt name would
// overwrite that text and be stored under the wrong key.
void CompLeagueFinishPopup::setText(const std::string& label, const std::string& text) {
    const std::weak_ptr<pellux::widgets::Widget>* target = label == "league"   ? &league_
                                                         : label == "passed" ? &passed_
                                                         : label == "rank"   ? &rank_
                                                         : label == "prompt" ? &prompt_
                                                                             : &next_;
    texts_[label] = text;
    card_parts::setText(target->lock(), text);
}

void CompLeagueFinishPopup::update(const Value& data, std::function<void()> btnCallback) {
    if (const Value& background = member(data, "currentLeagueBackground"); background.is_string()) {
        card_parts::setImage(leagueImage_.lock(), background.get<std::string>());
        if (const auto image = leagueImage_.lock()) image->xScale *= 0.97;
    }
    const Value& league = member(data, "currentLeague");
    const Value& colour = member(data, "currentLeagueColor");
    // Name and colour count only as a pair: a record with one of them leaves the header and the
    // "passed" line as they were.
    if (!league.is_null() && !colour.is_null()) {
        const std::string name = qvlib::utils::valueText(league);
        setText("league", upper(name));
        card_parts::setTextColor(league_.lock(), colour);
        // The header shows the name in capitals, while this line uses it as given: "Gold" appears
        // as "GOLD" above and as "Gold" here.
        setText("passed", _T("#league# passed", {{"league", name}}));
    }
    if (const Value& rank = member(data, "rank"); !rank.is_null())
        setText("rank", _T("Your Rank: #rank# ", {{"rank", qvlib::utils::valueText(rank)}}));
    const Value& definition = member(data, "rewardDefinition");
    // Rewards that are absent or not an array leave the icons alone, though a non-empty record
    // still chooses the plain prompt below.
    if (definition.is_array()) showRewards(definition);
    // Only a data record chooses the prompt: an update that brings just the button's callback
    // leaves the one its data chose.
    if (data.is_object() && !data.empty())
        setText("prompt", _T(definition.is_array() && !definition.empty() ? withRewardsPrompt : plainPrompt));
    if (const Value& next = member(data, "nextLeague"); !next.is_null()) setText("next", qvlib::utils::valueText(next));
    holdBehind(catcher_.lock());
    // A null callback keeps the one already stored, so data can be refreshed without naming the
    // action again.
    if (btnCallback) callback_ = std::move(btnCallback);
}

void CompLeagueFinishPopup::showRewards(const Value& definition) {
    const auto view = std::dynamic_pointer_cast<platform::display::Group>(getViewObject());
    if (!view) return;
    const std::size_t count = definition.size();
    // Scale and spacing use the full count, including rewards that turn out to have no picture.
    const double scale = iconScale(count);
    const double width = util::gfxutil::getRealScreenWidth();
    // Counts from 1 to suit iconX; the vectors and the definition are read at i - 1.
    for (std::size_t i = 1; i <= count; ++i) {
        const Value& reward = definition[i - 1];
        const Value& image = member(reward, "image");
        // The reward is passed over but its position is not closed up, so the icons after it keep
        // their places.
        if (!image.is_string()) continue;
        // The three vectors grow together so that one index fits them all. If the first reward has
        // no picture and the second has one, resize(2) also creates an empty slot for the first.
        if (icons_.size() < i) {
            icons_.resize(i);
            amounts_.resize(i);
            amountTexts_.resize(i);
        }
        // The slot is weak, so an icon that has been removed from the display reads as null and is
        // made again.
        auto icon = icons_[i - 1].lock();
        if (!icon) {
            icon = card_parts::container(view, finishPlace("rewardIconImg"), image.get<std::string>());
            icons_[i - 1] = icon;
        } else {
            card_parts::setImage(icon, image.get<std::string>());
        }
        if (!icon) continue;
        // Set on every update, since a different number of rewards changes the scale and position
        // of reused icons too.
        icon->xScale = icon->yScale = scale;
        // iconX measures from the left edge, so half the width is taken off to measure from the
        // middle: 100, 200 and 300 of 400 become -100, 0 and 100.
        icon->x = iconX(i, count, width) - width / 2;
        const Value& amount = member(reward, "amount");
        const std::string text = amount.is_null() ? "" : std::string("x").append(qvlib::utils::valueText(amount));
        amountTexts_[i - 1] = text;
        auto label = amounts_[i - 1].lock();
        const auto iconGroup = std::dynamic_pointer_cast<platform::display::Group>(icon);
        if (!label && iconGroup) {
            // The label is a child of the icon and is scaled with it, so its place is worked out
            // in unscaled units. A content width of 70 at scale 0.7 gives 100, half of it is 50,
            // and adding 20, half the label's width, sets the label's left edge at the icon's
            // right edge.
            label = card_parts::boxLabel(iconGroup, {{"x", icon->contentWidth() / scale / 2 + 20}, {"y", 0}, {"width", 40}, {"height", 30}, {"alignment", "center"}},
                                      "defaultBold",
                                      bold({{"fontSize", 23}, {"lineSpacing", -5}, {"fitText", true}, {"txtAlignHorizontal", "left"},
                                            {"txtColor", card_parts::paletteColor("gold")}}));
            amounts_[i - 1] = label;
        }
        // Also runs with an empty text, which clears an old amount when the new reward has none.
        card_parts::setText(label, text);
    }
}

// The result keeps the positions of the definition, with nullptr where no icon exists, so callers
// must check each entry.
std::vector<WidgetPtr> CompLeagueFinishPopup::rewardIcons() const {
    std::vector<WidgetPtr> shown;
    for (const auto& weak : icons_) shown.push_back(weak.lock());
    return shown;
}

void CompLeagueFinishPopup::press() {
    // Locks before the callback runs, because the callback may remove the popup.
    if (const auto shown = button()) shown->lock();
    if (const auto callback = callback_) callback();
}

void CompLeagueFinishPopup::enter() {
    if (const auto catcher = catcher_.lock()) catcher->enter();
}

void CompLeagueFinishPopup::exit() { release(catcher_.lock()); }

}  // namespace ui::components::popups
