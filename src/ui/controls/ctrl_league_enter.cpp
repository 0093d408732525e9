#include "ui/controls/ctrl_league_enter.h"

#include "game/usermanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/league/league_screen.h"
#include "util/util.h"

namespace ui::controls {

std::shared_ptr<CtrlLeagueEnter> CtrlLeagueEnter::create(const Params& params) {
    const auto popup = LeaguePopup::create({.layout = params.layout, .parent = params.parent});
    if (!popup || !popup->getViewObject()) return nullptr;
    const auto view = popup->getViewObject();
    const auto control = view->own(std::make_shared<CtrlLeagueEnter>());
    control->popup_ = popup;
    control->lifetime_.bindTo(*view);
    popup->setCallback(control->lifetime_.guard([raw = control.get()] { raw->openLeague(); }));
    control->update(Value::object());
    util::destroyOnRemoval(*view, control);
    return control;
}

void CtrlLeagueEnter::update(const Value& data) {
    const Value& text = qvlib::member(data, "text");
    std::string body;
    for (const char* field : {"headline", "leaguetitle", "description1", "description2", "nextleague"}) {
        const std::string line = qvlib::stringField(text, field);
        if (line.empty()) continue;
        if (!body.empty()) body += "\n";
        body += line;
    }
    const std::string button = qvlib::stringField(text, "okbutton");
    if (const auto shown = popup())
        shown->setTexts(qvlib::stringField(text, "title"), body, button.empty() ? ::_T("Ok") : button);
}

void CtrlLeagueEnter::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = popup()) shown->enter();
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard([this] { leave(); }));
}

void CtrlLeagueEnter::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = popup()) shown->exit();
    common::BackButtonManager::getInstance().popFn();
}

pellux::widgets::WidgetPtr CtrlLeagueEnter::getViewObject() const {
    const auto shown = popup();
    return shown ? shown->getViewObject() : nullptr;
}

void CtrlLeagueEnter::leave() {
    auto& user = game::UserManager::getInstance();
    if (!user.leagueUnlocked()) user.unlockLeague();
    if (const auto shown = popup()) shown->closeTopOverlay();
}

void CtrlLeagueEnter::openLeague() {
    leave();
    common::NavControllerV3::getInstance().pushScreen(screens::league::screenPath);
}

}  // namespace ui::controls
