/*
 * Turns an enemy record into the view's data and relays the view's buttons and the back key as
 * named events. `create` builds the view first and then hands the popup over to it, so the popup
 * points back at the view only weakly. `update` converts the stored record anew on each call,
 * while `enter` and `exit` pair the back key's function with the view's own enter and exit.
 */
#include "ui/controls/ctrl_enemyinfo_popup.h"

#include "game/gamelog.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::pvp::CompEnemyinfoPopup;


// A full bar reading the value; a missing value reads 1.
CompEnemyinfoPopup::Range full(const Value& record, const char* key) {
    // The range runs from 0 to the value itself, so 40 gives 40 of 40; a stored 0 gives 0 of 0,
    // since only a missing value becomes 1.
    const double value = qvlib::numberField(record, key).value_or(1);
    return {.current = value, .min = 0, .max = value};
}

}  // namespace

CompEnemyinfoPopup::Data CtrlEnemyinfoPopup::convert(const Value& enemy) {
    const Value& pvp = qvlib::member(enemy, "pvp");
    CompEnemyinfoPopup::Data data;
    data.username = qvlib::stringField(enemy, "name");
    if (const Value& fbId = qvlib::member(enemy, "fbId"); fbId.is_string() && !fbId.get<std::string>().empty())
        data.fbId = fbId.get<std::string>();
    const Value& strongest = qvlib::member(qvlib::member(pvp, "strongestCard"), "template");
    if (!strongest.is_null()) {
        // An unknown template is only logged: `cardTemplate` keeps its default and the rest of the
        // data is still filled.
        if (const auto found = server::MetadataManager::getInstance().getCardTemplate(strongest))
            data.cardTemplate = *found;
        else
            game::gameLogger().warn("The enemy's strongest card has no template", strongest.dump());
    }
    data.finishedQuests = qvlib::numberField(enemy, "questsCompleted").value_or(0);
    data.wonFights = qvlib::numberField(pvp, "matchesWon").value_or(0);
    data.level = qvlib::numberField(enemy, "level").value_or(1);
    // Not read from the record: the bar reads 1 of 1 whatever the enemy.
    data.xp = CompEnemyinfoPopup::Range{.current = 1, .min = 0, .max = 1};
    data.mana = full(enemy, "maxMana");
    data.stamina = full(enemy, "maxStamina");
    data.health = full(enemy, "hp");
    return data;
}

std::shared_ptr<CtrlEnemyinfoPopup> CtrlEnemyinfoPopup::create(const Create& create) {
    auto popup = std::make_shared<CtrlEnemyinfoPopup>();
    popup->enemy_ = create.userData;
    const std::weak_ptr<CtrlEnemyinfoPopup> weak = popup;
    // The closure keeps the bare pointer `name`, so it must be given string literals, which
    // outlive the view's callbacks.
    const auto answer = [weak](const char* name) {
        return [weak, name] {
            // Held for the call: a listener may remove the popup.
            if (const auto self = weak.lock()) self->dispatch(name);
        };
    };
    const auto view = CompEnemyinfoPopup::create({.layout = create.layout,
                                                  .parent = create.parent,
                                                  .showNextEnemyBtn = create.showNextEnemyBtn,
                                                  .showFightBtn = create.showFightBtn,
                                                  .callbacks = {.closeCallback = answer("closeBtnPressed"),
                                                                .fightBtnCallback = answer("fightBtnPressed"),
                                                                .newEnemyBtnCallback = answer("newEnemyBtnPressed")}});
    const auto shown = view ? view->getViewObject() : nullptr;
    if (!shown) {
        game::gameLogger().error("The enemy info popup could not be built");
        return nullptr;
    }
    popup->view_ = view;
    // The move empties `popup`, so only `handle` may be used from here on; `weak`, taken earlier,
    // still finds the object for the buttons.
    const auto handle = shown->own(std::move(popup));
    handle->self_ = handle;
    util::destroyOnRemoval(*shown, handle);
    handle->update();
    return handle;
}

pellux::widgets::WidgetPtr CtrlEnemyinfoPopup::getViewObject() const {
    const auto shown = view();
    return shown ? shown->getViewObject() : nullptr;
}

void CtrlEnemyinfoPopup::update() {
    if (const auto shown = view()) shown->update(convert(enemy_));
}

void CtrlEnemyinfoPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = view()) shown->enter();
    // Held weakly, so that the pushed function does not keep a removed popup alive; a press after
    // its end does nothing.
    common::BackButtonManager::getInstance().pushCustomFn([weak = self_] {
        if (const auto self = weak.lock()) self->dispatch("closeBtnPressed");
    });
}

void CtrlEnemyinfoPopup::exit() {
    // `popFn` takes no argument, so it must run only after a push made by `enter`; this guard also
    // lets `destroy` follow an `exit` without a second pop.
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = view()) shown->exit();
    common::BackButtonManager::getInstance().popFn();
}

void CtrlEnemyinfoPopup::dispatch(const char* name) { emit(name, {{"name", name}}); }

}  // namespace ui::controls
