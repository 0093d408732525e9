/*
 * Settles at creation whether the player holds the potion, builds the matching view and turns the
 * first answer into drinking, buying or refusing. The button, the close X and the back key all end
 * in answer(), where later answers are dropped. When gems are short, offerGems() passes the
 * callback on to the gems popup, which then reports in place of this one. Lambdas hold the
 * controller weakly, because its view owns it. A purchase changes the local user record at once
 * and does not wait for the backend's reply.
 */
#include "ui/controls/ctrl_potion_popup.h"

#include "game/gamelog.h"
#include "game/pricemanager.h"
#include "game/usermanager.h"
#include "qvlib/eventlistener.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::popups::ViewPotionPopup;


// The cast drops the decimals that to_string would print for a double: 3 potions read "3", not
// "3.000000".
std::string formatCount(double count) { return std::to_string(static_cast<long long>(count)); }

}  // namespace

std::shared_ptr<CtrlPotionPopup> CtrlPotionPopup::create(PotionOptions options) {
    auto popup = std::make_shared<CtrlPotionPopup>();
    popup->item_ = std::move(options.resourceItem);
    popup->parent_ = options.parent;
    popup->callback_ = std::move(options.callback);
    const double count = game::UserManager::getInstance().getItemCount(popup->item_);
    // Taken once: the question, the button text and the later choice between drinking and buying
    // all follow this value, even if the inventory changes while the popup is open.
    popup->ownPotion_ = count > 0;
    const bool mana = popup->item_ == "mana_potion";
    const char* question = popup->ownPotion_ ? (mana ? manaUseText : useText) : (mana ? manaGetText : getText);
    const auto price = game::pricemanager::getPotionPrice(popup->item_);
    // A missing price reads as 0 here; buy() looks the price up again and buys nothing without
    // one.
    const std::string buttonTxt = popup->ownPotion_ ? _T("Use") : _T("Buy for #gems#", {{"gems", price.value_or(0)}});

    // Taken while `popup` still holds the object, since the pointer is moved into the view further
    // down.
    const std::weak_ptr<CtrlPotionPopup> weak = popup;
    const auto answer = [weak](bool ok) {
        return [weak, ok] {
            // Held for the call: the answer may remove the popup.
            if (const auto self = weak.lock()) self->answer(ok);
        };
    };
    const auto view = ViewPotionPopup::create(
        {.layout = options.layout,
         .parent = options.parent,
         .text = _T(question),
         .buttonTxt = buttonTxt,
         .buttonCallback = answer(true),
         .potionImg = mana ? manaImage : staminaImage,
         .potionCount = formatCount(count),
         .options = {.headerTxt = mana ? _T("Mana Potion") : _T("Stamina Potion"),
                     .closeXBtnCallback = answer(false),
                     // A tap beside the frame is swallowed.
                     .clickCatcherCallback = [] {}}});
    const auto shown = view ? view->getViewObject() : nullptr;
    // Nothing owns the controller yet, so it is freed on return, and the callback does not run.
    if (!shown) {
        game::gameLogger().error("The potion popup could not be built", popup->item_);
        return nullptr;
    }
    popup->view_ = view;
    // `popup` is empty after the move; from here on the handle is used. self_ must be set before
    // enter(), whose back key handler copies it.
    const auto handle = shown->own(std::move(popup));
    handle->self_ = handle;
    util::destroyOnRemoval(*shown, handle);
    return handle;
}

pellux::widgets::WidgetPtr CtrlPotionPopup::getViewObject() const {
    const auto shown = view();
    return shown ? shown->getViewObject() : nullptr;
}

void CtrlPotionPopup::enter() {
    if (entered_) return;
    entered_ = true;
    if (const auto shown = view()) shown->enter();
    if (const auto object = getViewObject()) object->toFront();
    common::BackButtonManager::getInstance().pushCustomFn([weak = self_] {
        if (const auto self = weak.lock()) self->answer(false);
    });
}

void CtrlPotionPopup::exit() {
    // Together with the check in enter() this keeps one pop for one push, so destroy() after an
    // explicit exit() does not take another owner's entry off the back key stack.
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = view()) shown->exit();
    common::BackButtonManager::getInstance().popFn();
}

void CtrlPotionPopup::answer(bool ok) {
    if (answered_) return;
    // Set before anything else happens, so a second tap or a back key cannot buy or report again.
    answered_ = true;
    if (!ok) return callBack(false);
    if (!ownPotion_) {
        switch (buy()) {
            case Purchase::bought: break;
            case Purchase::shortOfGems: return offerGems();
            case Purchase::failed: return callBack(false);
        }
    }
    // Reached with a potion already held or one just bought; buy() has put the latter into the
    // inventory, so both are drunk the same way.
    drink();
    callBack(false);
}

void CtrlPotionPopup::drink() {
    auto& user = game::UserManager::getInstance();
    if (item_ == "stamina_potion")
        user.useStaminaPotion();
    else if (item_ == "mana_potion")
        user.useManaPotion();
    else
        game::gameLogger().warn("No potion of that kind to drink", item_);
}

CtrlPotionPopup::Purchase CtrlPotionPopup::buy() {
    const auto item = server::MetadataManager::getInstance().getCheapestItem(item_);
    const auto price = game::pricemanager::getPotionPrice(item_);
    // An item without a shop entry or a price counts as a shortage, so the gems popup opens.
    if (!item || !price) return Purchase::shortOfGems;
    // The price is paid in the currency the shop item names; gems when it names none.
    std::string currency = qvlib::stringField(qvlib::member(*item, "cost"), "currency");
    if (currency.empty()) currency = "gems";
    auto& user = game::UserManager::getInstance();
    if (currency != "gems" && currency != "coins") {
        game::gameLogger().error("The potion's price is in an unknown currency; nothing bought", currency);
        return Purchase::failed;
    }
    const double balance = currency == "coins" ? qvlib::numberOr(user.getCoins(), 0) : user.getGems();
    // An exact balance is enough: at a price of 30, 30 gems buy and 29 open the gems popup, while
    // 29 coins end the popup without an offer.
    if (balance < static_cast<double>(*price)) {
        if (currency == "gems") return Purchase::shortOfGems;
        game::gameLogger().info("Too few coins for the potion", item_);
        return Purchase::failed;
    }
    // Checked before any change, so a failure here leaves inventory and balance as they were.
    const Value id = qvlib::member(*item, "id");
    if (id.is_null()) {
        game::gameLogger().error("The shop item has no id; nothing bought", item_);
        return Purchase::failed;
    }
    user.addItem(item_, 1);
    // Charges the same price that the balance was checked against.
    user.reduceMoney({{"amount", *price}, {"currency", currency}});
    server::ServerInterface::getInstance().buyItem(id);
    return Purchase::bought;
}

void CtrlPotionPopup::offerGems() {
    using Gems = components::CompNotEnoughGemsPopup;
    const auto gems = Gems::create({.parent = parent_});
    if (!gems || !gems->getViewObject()) {
        game::gameLogger().error("The not-enough-gems popup could not be built");
        return callBack(false);
    }
    // The gems popup answers for this one: "Get more" means the shop.
    auto listener = std::make_shared<qvlib::EventListener>();
    const std::weak_ptr<Gems> weakGems = gems;
    // Copies the callback instead of referring to this popup, so the answer gets through even
    // after this popup is removed. The gems popup is held weakly, because its own view will own
    // the listener that holds this function.
    const auto finish = [weakGems, callback = callback_](bool shop) {
        if (const auto shown = weakGems.lock())
            if (const auto view = shown->getViewObject()) view->removeSelf();
        if (callback) callback({{"shop", shop}});
    };
    // A handler is stored under its event's name plus "Handler"; the subscriptions below name the
    // event itself.
    listener->setHandler(std::string(Gems::eventName) + "_okHandler",
                         [finish](qvlib::EventDispatcher&, const Value&) { finish(true); });
    listener->setHandler(std::string(Gems::eventName) + "_cancelHandler",
                         [finish](qvlib::EventDispatcher&, const Value&) { finish(false); });
    listener->subscribeTo(*gems, std::string(Gems::eventName) + "_ok");
    listener->subscribeTo(*gems, std::string(Gems::eventName) + "_cancel");
    // The listener lives as long as the gems view, independent of this controller.
    gems->getViewObject()->own(std::move(listener));
    gems_ = gems;
    gems->enter();
}

void CtrlPotionPopup::callBack(bool shop) {
    // Works on a local copy, because the callback may remove this popup and with it the member.
    if (const auto callback = callback_) callback({{"shop", shop}});
}

}  // namespace ui::controls
