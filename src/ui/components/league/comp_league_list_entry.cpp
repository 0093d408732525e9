/*
 * Builds one standings row from a player entry and decides how its fight button behaves. `create`
 * lays out the picture, labels, rewards and button, then hands the same entry to `update`, which
 * picks gold, unlocked or locked. The view owns the row, and the row keeps only weak pointers to
 * its widgets, so methods lock them before use. The button raises the event only between enter and
 * exit; whether it is locked is a separate state that neither of them changes.
 */
#include "ui/components/league/comp_league_list_entry.h"

#include <algorithm>

#include "factory/uifactory2.h"
#include "game/facebookmanager.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/common/fonts.h"
#include "qvlib/utils/valuetext.h"
#include "qvlib/valuefields.h"
#include "ui/components/card_decoration.h"
#include "util/util.h"

namespace ui::components::league {

namespace {

using pellux::widgets::WidgetOptions;
using pellux::widgets::WidgetPtr;
using qvlib::member;

const std::string white = "assets/gfx/hud/popupframe/smallframe/small_white_";

std::string place(const char* key) { return std::string("compLeagueListEntry.") + key; }

// The bold font replaces a "font" already present in `extra`.
Value bold(Value extra) {
    extra["font"] = pellux::common::Fonts::getInstance().getBoldFont();
    return extra;
}

}  // namespace

// The result never has more places than `count`, so buildRewards can index the rewards by place.
// With 3 rewards there is one place, and only rewards[0] is read.
std::vector<RewardPlace> CompLeagueListEntry::rewardPlaces(std::size_t count) {
    if (count == 0) return {};
    if (count == 2)
        return {{place("rewardOneImg"), place("rewardOneAmmountLbl")}, {place("rewardTwoImg"), place("rewardTwoAmmountLbl")}};
    return {{place("rewardImg"), place("rewardAmmountLbl")}};
}

std::shared_ptr<CompLeagueListEntry> CompLeagueListEntry::create(const Params& params) {
    const auto view = card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto row = view->own(std::make_shared<CompLeagueListEntry>());
    row->self_ = row;
    row->view_ = view;
    const Value& player = params.player;
    // Only `player_` depends on the type. The labels below read the local `player`, so an entry of
    // another type still shows its rank, name and points.
    if (member(player, "_type") == "user") row->player_ = player;
    const Value ownId = game::UserManager::getInstance().getUserId();
    // Ids are compared as text, so a difference in value type alone need not part them. The null
    // check on the own id matters because a null id and an entry without one would give the same
    // text.
    row->own_ = !row->player_.is_null() && !ownId.is_null() &&
                qvlib::utils::valueText(member(player, "id")) == qvlib::utils::valueText(ownId);
    // Help ids go on the own row alone, so the same id is not repeated down the list. The lambda
    // copies `own_` and must therefore come after it is set.
    const auto help = [own = row->own_](Value data, const char* id) {
        if (own) data["helpId"] = id;
        return data;
    };
    row->background_ = card_parts::container(view, place("background"), std::string("assets/gfx/hud/league/ligaboard_player_bg.png"));
    const Value& fbId = member(player, "fbId");
    // Without a string `fbId` the default portrait is used.
    card_parts::container(view, place("playerImg"),
                          fbId.is_string() ? game::FacebookManager::getInstance().getProfilePictureRemoteAssetForId(fbId.get<std::string>())
                                           : std::string("assets/gfx/hud/icons/default_player.jpg"));
    card_parts::container(view, place("pvpPointsImg"), std::string("assets/gfx/hud/icons/pvp_points.png"));
    WidgetOptions frame;
    frame.parent = view;
    // The border pieces are numbered clockwise from the top left corner: odd numbers are corners,
    // even ones edges.
    frame.data = {{"layout", place("playerImageBorder")},
                  {"border", {{"horiTop", white + "2.png"}, {"vertiRight", white + "4.png"}, {"horiBottom", white + "6.png"}, {"vertiLeft", white + "8.png"}}},
                  {"corner", {{"topLeft", white + "1.png"}, {"topRight", white + "3.png"}, {"bottomRight", white + "5.png"}, {"bottomLeft", white + "7.png"}}}};
    factory::uifactory2::createSlicedBorder(frame);
    row->rank_ = card_parts::label(view, place("rankLbl"), "defaultCenterBold",
                                   help(bold({{"fontSize", 27}, {"txt", qvlib::utils::valueText(member(player, "rank"))}}), "league_slot_0_rank"));
    card_parts::boxLabel(view, place("userNameLbl"), "defaultBold",
                      bold({{"fontSize", 13}, {"txtAlignHorizontal", "left"}, {"txtColor", card_parts::paletteColor("playerGold")},
                            {"txt", qvlib::utils::valueText(member(player, "name"))}}));
    card_parts::boxLabel(view, place("pvpPointsLbl"), "defaultBold",
                      help(bold({{"fontSize", 15}, {"txtAlignHorizontal", "left"}, {"txt", qvlib::utils::valueText(member(player, "leaguePoints"))}}),
                           "league_slot_0_points"));
    if (const Value& rewards = member(player, "rewards"); rewards.is_array()) {
        // The help label depends on `rewards` being a list, not on its length, so an empty list on
        // the own row still gets one.
        if (row->own_) card_parts::label(view, place("rewardHelpLabel"), "defaultBold", {{"helpId", "league_slot_0_reward"}});
        row->buildRewards(rewards);
    }
    WidgetOptions fight;
    fight.parent = view;
    fight.data = {{"layout", place("fightBtn")},
                  {"imgxscale", 0.8},
                  {"imgyscale", 0.8},
                  {"activeIcn", "assets/gfx/hud/icons/fight_icon_active.png"},
                  {"inactiveIcn", "assets/gfx/hud/icons/fight_icon_inactive.png"}};
    row->fight_ = factory::uifactory2::createDefaultButton(fight).get<widgets::DefaultButton>();
    // The gold case of `update` hides the button without locking it, so this lock is what leaves a
    // hidden button locked.
    row->lock();
    row->update({{"player", player}});
    util::destroyOnRemoval(*view, row);
    return row;
}

void CompLeagueListEntry::buildRewards(const Value& rewards) {
    const auto view = getViewObject();
    const auto places = rewardPlaces(rewards.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Value& reward = rewards[i];
        const auto icon = card_parts::container(view, places[i].image, qvlib::stringField(reward, "image"));
        // An icon without size is left alone, since the division below needs both measures above
        // zero.
        if (icon && icon->contentWidth() > 0 && icon->contentHeight() > 0) {
            // Icons shrink to the box with their proportions kept and are never enlarged: 50 by 40
            // gives min(1, 0.5, 0.625) = 0.5, so 25 by 20, while 20 by 10 keeps its scale.
            const double scale = std::min({1.0, rewardBox / icon->contentWidth(), rewardBox / icon->contentHeight()});
            icon->xScale *= scale;
            icon->yScale *= scale;
        }
        // A null icon may be stored too; rewardIcons filters it out together with icons whose
        // views are gone.
        rewardIcons_.push_back(icon);
        card_parts::boxLabel(view, places[i].amount, "defaultBold",
                          bold({{"fontSize", 15}, {"txtAlignHorizontal", "left"}, {"fitText", true}, {"noLineBreaks", true},
                                {"txt", std::string("x").append(qvlib::utils::valueText(member(reward, "amount")))}}));
    }
}

std::vector<WidgetPtr> CompLeagueListEntry::rewardIcons() const {
    std::vector<WidgetPtr> shown;
    for (const auto& weak : rewardIcons_)
        if (const auto icon = weak.lock()) shown.push_back(icon);
    return shown;
}

// Three cases, in this order: a fightable own row turns gold, another fightable user's row is
// unlocked, and the rest are locked. `own_` and `player_` stay as `create` set them, so the entry
// passed here changes the look and the lock but not the data sent with a fight event.
void CompLeagueListEntry::update(const Value& params) {
    const Value& player = member(params, "player");
    const bool fightable = member(player, "fightable") == true;
    const auto button = fightButton();
    // This must be tested before the unlock case, because an own row also has a non-null `player_`
    // and would otherwise get a working button.
    if (fightable && own_) {
        if (button && button->getViewObject()) button->getViewObject()->isVisible = false;
        gold_ = true;
        card_parts::setImage(background_.lock(), goldBackground);
    } else if (fightable && !player_.is_null()) {
        unlock();
    } else {
        lock();
    }
    // Applies in all three cases; a missing `markRank` gives white.
    card_parts::setTextColor(rankLabel(), card_parts::paletteColor(member(player, "markRank") == true ? "yellow" : "white"));
}

void CompLeagueListEntry::lock() {
    if (const auto button = fightButton()) button->lock();
}

void CompLeagueListEntry::unlock() {
    if (const auto button = fightButton()) button->unlock();
}

void CompLeagueListEntry::enter() {
    if (entered_) return;
    entered_ = true;
    // The button stores the callback, so it captures the row weakly and does nothing once the row
    // is gone. CompLeagueList reads the "data" part of this event.
    if (const auto button = fightButton())
        button->setCallback([weak = self_](WidgetOptions&) {
            if (const auto self = weak.lock()) self->emit(fightEvent, {{"name", fightEvent}, {"data", self->player_}});
        });
}

// Reached both from the scroll item's exit and from destroy; `entered_` makes the second call do
// nothing.
void CompLeagueListEntry::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto button = fightButton()) button->setCallback(nullptr);
}

}  // namespace ui::components::league
