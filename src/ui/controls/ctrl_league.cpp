/*
 * Assembles a top bar and a player list in one container and routes events from the league manager
 * and from both widgets through a single listener. Handlers are registered once at creation, while
 * subscriptions last only from enter to exit. Entering ends with a request; its answer comes back
 * as an event that fills both parts, drops the waiting indicator and fades the list in. Presses on
 * an entry or on the info button lead to other screens.
 */
#include "ui/controls/ctrl_league.h"

#include "game/hudmanager.h"
#include "game/leaguemanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/card_decoration.h"
#include "ui/layouts/layout_constants.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::league::CompLeagueList;
using components::league::CompLeagueListEntry;
using components::league::CompLeagueTopBar;
using qvlib::member;

constexpr double listGap = 15;
constexpr double listOverlap = 5;

game::LeagueManager& leagues() { return game::LeagueManager::getInstance(); }
// Enter and exit both loop over this list, which keeps their subscriptions paired. A new event
// also needs a handler in create, named like the event with "Handler" appended.
const char* const leagueEvents[] = {"leagueListReceived", "leagueRewardsReceived", "leagueFinished"};

}  // namespace

std::shared_ptr<CtrlLeague> CtrlLeague::create(const Params& params) {
    const auto view = components::card_parts::container(params.parent.lock(), params.layout);
    if (!view) return nullptr;
    const auto controller = view->own(std::shared_ptr<CtrlLeague>(new CtrlLeague()));
    controller->view_ = view;
    controller->tweens_.bindTo(*view);
    components::card_parts::container(view, "ctrlLeague.background", std::string(backgroundImg), backgroundScale);
    controller->topBar_ = CompLeagueTopBar::create({.parent = view, .layout = "ctrlLeague.topBar"});
    const double menuBar = qvlib::numberField(layouts::layoutConstants(), "menuBarVisibleHeight").value_or(0);
    const double barHeight = controller->topBar_ ? controller->topBar_->height() : 0;
    // The margin counts the menu bar's height twice and adds the top bar and the gap: with a menu
    // bar of 80 and a top bar of 120 it is 160 + 120 + 15 = 295.
    controller->list_ = CompLeagueList::create({.parent = view, .margin = 2 * menuBar + barHeight + listGap});
    const auto bar = controller->topBar_ ? controller->topBar_->getViewObject() : nullptr;
    if (const auto listView = controller->list_ ? controller->list_->getViewObject() : nullptr) {
        // The list starts half a bar height below the bar's y, less the overlap: a bar at y 60
        // with height 120 puts it at 60 + 60 - 5 = 115. The bar is moved to the front below, so it
        // covers the overlapping strip.
        if (bar) listView->y = bar->y + barHeight / 2 - listOverlap;
        listView->alpha = 0;
    }
    if (bar) {
        bar->toFront();
        bar->isVisible = false;
    }
    // The controller owns the listener that stores these handlers, so a strong capture would form
    // a cycle and keep the controller alive after its view is gone.
    const std::weak_ptr<CtrlLeague> weak = controller;
    auto& listener = controller->listener_;
    listener.setHandler("leagueListReceivedHandler", [weak](qvlib::EventDispatcher&, const Value& data) {
        if (const auto self = weak.lock()) self->onList(data);
    });
    listener.setHandler("leagueRewardsReceivedHandler", [](qvlib::EventDispatcher&, const Value& data) {
        common::NavControllerV3::getInstance().queueOverlay(rewardsPath, data);
    });
    listener.setHandler("leagueFinishedHandler", [weak](qvlib::EventDispatcher&, const Value&) {
        if (const auto self = weak.lock()) self->requestLeague();
    });
    listener.setHandler("fightBtnClickedHandler", [weak](qvlib::EventDispatcher&, const Value& data) {
        if (const auto self = weak.lock()) self->onFight(member(data, "data"));
    });
    listener.setHandler("infoBtnClickedHandler", [weak](qvlib::EventDispatcher&, const Value&) {
        if (const auto self = weak.lock()) self->onInfo();
    });
    util::destroyOnRemoval(*view, controller);
    return controller;
}

void CtrlLeague::enter() {
    if (entered_) return;
    entered_ = true;
    for (const char* event : leagueEvents) listener_.subscribeTo(leagues(), event);
    if (list_) listener_.subscribeTo(*list_, CompLeagueListEntry::fightEvent);
    if (topBar_) listener_.subscribeTo(*topBar_, CompLeagueTopBar::infoEvent);
    if (list_) list_->enter();
    if (topBar_) topBar_->enter();
    // Requested last, so that the subscriptions and both widgets are ready whenever the answer
    // arrives.
    requestLeague();
}

void CtrlLeague::exit() {
    if (!entered_) return;
    entered_ = false;
    for (const char* event : leagueEvents) listener_.unsubscribeFrom(leagues(), event);
    if (list_) listener_.unsubscribeFrom(*list_, CompLeagueListEntry::fightEvent);
    if (topBar_) listener_.unsubscribeFrom(*topBar_, CompLeagueTopBar::infoEvent);
    if (list_) list_->exit();
    if (topBar_) topBar_->exit();
    tweens_.cancelAll();
}

void CtrlLeague::destroy() {
    // Exit returns early when the controller is not entered; the indicator is aborted in either
    // case.
    exit();
    game::HudManager::getInstance().abortWaitingIndicator();
}

void CtrlLeague::requestLeague() {
    leagues().requestLeague();
    game::HudManager::getInstance().scheduleWaitingIndicator(waitingDelayMs, _T("Loading"));
}

void CtrlLeague::onList(const Value& data) {
    if (topBar_) {
        if (const auto bar = topBar_->getViewObject()) bar->isVisible = true;
        topBar_->update(data);
    }
    // An answer without players leaves the existing rows and scroll position alone, yet the steps
    // after this block still run. Centring follows the update because it needs the new rows.
    if (list_ && !member(data, "players").is_null()) {
        list_->update(data);
        list_->centerListOnPlayer();
    }
    game::HudManager::getInstance().abortWaitingIndicator();
    if (const auto listView = list_ ? list_->getViewObject() : nullptr) {
        platform::transition::Params fade;
        fade.time = fadeInMs;
        fade.to = {{platform::transition::Property::alpha, 1}};
        tweens_.to(listView, fade);
    }
}

void CtrlLeague::onFight(const Value& player) {
    if (player.is_null()) return;
    // The preparation screen is opened with the whole player entry, so an entry lacking deck
    // information is logged and goes no further.
    if (member(member(player, "pvp"), "deckInfo").is_null()) {
        qvlib::logging::getLogger("LEAGUE").error(noDeckLog);
        return;
    }
    common::NavControllerV3::getInstance().pushScreen(
        preparePath, {{"notStackableScreen", true}, {"isLeagueFight", true}, {"data", player}});
}

void CtrlLeague::onInfo() {
    common::NavControllerV3::getInstance().pushScreen(rulesPath);
    game::HudManager::getInstance().scheduleWaitingIndicator(infoWaitingDelayMs, _T("Loading"));
}

}  // namespace ui::controls
