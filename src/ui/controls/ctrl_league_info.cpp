/*
 * Turns the backend's league rules into a column of sections inside a scroll list. Entering
 * subscribes, sends the request and schedules the waiting indicator; the answer reaches a handler
 * that passes it to update, which rebuilds the whole column and fades it in. Exit withdraws the
 * subscription, the sections, the indicator and the fade, so each entry starts with a fresh
 * request.
 */
#include "ui/controls/ctrl_league_info.h"

#include "game/hudmanager.h"
#include "pellux-ui-lib/layouts/layoutmanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/components/card_decoration.h"
#include "ui/layouts/layout_constants.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::league::info::CompLeagueInfoHeader;
using components::league::info::CompLeagueInfoLeagueRewards;
using components::league::info::CompLeagueInfoRules;
using components::league::info::HeaderParams;
using qvlib::member;

qvlib::logging::Logger& leagueInfoLogger() { return qvlib::logging::getLogger("LEAGUEINFO"); }

// A constant that is missing or not a number counts as 0.
double layoutConstant(const char* key) { return qvlib::numberField(layouts::layoutConstants(), key).value_or(0); }

HeaderParams fixedHeading(const std::string& key) {
    return {.headline = _T(key),
            .headlineColor = components::card_parts::paletteColor("gold"),
            .headlineFontBig = true,
            .headlineImg = CtrlLeagueInfo::headingImg};
}

}  // namespace

std::shared_ptr<CtrlLeagueInfo> CtrlLeagueInfo::create(const Options& options) {
    const auto view = components::card_parts::container(options.parent, options.layout);
    if (!view) {
        leagueInfoLogger().error("The league info needs a parent");
        return nullptr;
    }
    const auto controller = view->own(std::shared_ptr<CtrlLeagueInfo>(new CtrlLeagueInfo()));
    controller->view_ = view;
    controller->tweens_.bindTo(*view);
    controller->build(options);
    util::destroyOnRemoval(*view, controller);
    return controller;
}

void CtrlLeagueInfo::build(const Options&) {
    const auto view = getViewObject();
    background_ = components::card_parts::container(view, "ctrlLeague.background", backgroundImg, backgroundScale);
    const double statusBar = layoutConstant("statusBarVisibleHeight");
    list_ = components::CompScrollList::create(
        {.layout = "ctrlLeagueInfo.scrollView",
         .parent = view,
         .margin = layoutConstant("menuBarVisibleHeight") + statusBar,
         .ySpacing = 1});
    if (const auto column = list_ ? list_->getViewObject() : nullptr) {
        // The top is computed in screen terms and then converted, because the column's y is
        // relative to the view. With a screen top of 0 and a status bar of 40 the column starts at
        // 0 + 40 + 25 = 65 on the screen.
        const double top = pellux::layouts::LayoutManager::getInstance().screenTop() + statusBar + listTopGap;
        column->y = view->contentToLocal({0, top}).y;
        column->alpha = 0;
    }
    listener_.setHandler("leagueRulesReceivedHandler", [this](qvlib::EventDispatcher&, const Value& data) {
        // Wraps the bare answer in the form update expects.
        if (entered_) update({{"leagueRules", data}});
    });
}

void CtrlLeagueInfo::enter() {
    if (entered_) return;
    entered_ = true;
    auto& backend = server::ServerInterface::getInstance();
    // Subscribing comes before the request, so the answer cannot arrive unheard.
    listener_.subscribeTo(backend, "leagueRulesReceived");
    backend.requestLeagueRules();
    game::HudManager::getInstance().scheduleWaitingIndicator(1, _T("Loading"));
    if (list_) list_->enter();
}

void CtrlLeagueInfo::exit() {
    if (!entered_) return;
    entered_ = false;
    listener_.unsubscribeFrom(server::ServerInterface::getInstance(), "leagueRulesReceived");
    removeSections();
    if (list_) list_->exit();
    game::HudManager::getInstance().abortWaitingIndicator();
    tweens_.cancelAll();
}

void CtrlLeagueInfo::update(const Value& params) {
    const Value& rules = member(params, "leagueRules");
    // Returns before anything is cleared, so parameters without rules leave the current sections
    // standing.
    if (rules.is_null() || !list_) return;
    removeSections();
    const auto column = list_->getViewObject();
    const Value& rulesTxt = member(rules, "rules");
    if (!rulesTxt.is_null()) {
        // A text of the wrong type is logged and the rules box is still built, with an empty text.
        if (!rulesTxt.is_string()) leagueInfoLogger().warn("the league rules text is not a text:", rulesTxt.dump());
        rules_ = CompLeagueInfoRules::create(column, "default.center", fixedHeading("RULES"),
                                             rulesTxt.is_string() ? rulesTxt.get<std::string>() : "");
        if (rules_) addSection(rules_->getViewObject());
    }
    const Value& leagues = member(rules, "leaguesRewards");
    if (!leagues.is_null()) {
        prices_ = CompLeagueInfoHeader::create(column, "default.center", fixedHeading("PRICES"));
        if (prices_) addSection(prices_->getViewObject());
        // With a value that is not a list the heading stays and no league sections follow. A list
        // of two leagues adds up to three items: the heading and two sections.
        if (!leagues.is_array()) leagueInfoLogger().warn("the leagues' rewards are not a list:", leagues.dump());
        for (std::size_t i = 0; leagues.is_array() && i < leagues.size(); ++i) {
            const Value& league = leagues[i];
            const auto section = CompLeagueInfoLeagueRewards::create(column, "default.center", member(league, "header"),
                                                                     member(league, "rewards"));
            // A league whose section cannot be made is skipped; the remaining ones keep their
            // order.
            if (!section) continue;
            leagues_.push_back(section);
            addSection(section->getViewObject());
        }
    }
    if (column) {
        platform::transition::Params fade;
        fade.time = fadeInMs;
        fade.to = {{platform::transition::Property::alpha, 1}};
        tweens_.to(column, fade);
    }
    game::HudManager::getInstance().abortWaitingIndicator();
}

// The list and the typed references describe the same sections, so they are dropped together.
// Clearing only one would leave the accessors and the column out of step.
void CtrlLeagueInfo::removeSections() {
    if (list_) list_->clear();
    rules_ = nullptr;
    prices_ = nullptr;
    leagues_.clear();
}

// The list stacks its items by their origins, and a section is drawn about the middle of its
// heading: each section stands in a holder whose origin is the section's top edge.
void CtrlLeagueInfo::addSection(const pellux::widgets::WidgetPtr& view) {
    if (!view) return;
    const auto holder = platform::display::Group::create(nullptr);
    holder->insert(view);
    view->x = 0;
    view->y = 0;
    // The drawn top moves with y, so y is zeroed before measuring. A section reaching from -30 to
    // 90 gets y 30, which puts its top edge on the holder's origin.
    view->y = -view->contentBounds().yMin;
    auto item = std::make_shared<components::CompScrollList::Item>();
    item->view = holder;
    list_->addItem(item);
}

std::vector<platform::display::ObjectPtr> CtrlLeagueInfo::sections() const {
    std::vector<platform::display::ObjectPtr> views;
    if (!list_) return views;
    // Reverses addSection: the section is the first child of each item's holder. Items whose view
    // is not a group or has no children are left out.
    for (const auto& item : list_->getItems())
        if (const auto holder = std::dynamic_pointer_cast<platform::display::Group>(item->view); holder && !holder->children().empty())
            views.push_back(holder->children().front());
    return views;
}

}  // namespace ui::controls
