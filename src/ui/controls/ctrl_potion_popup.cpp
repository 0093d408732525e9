#include "ui/controls/ctrl_potion_popup.h"

#include "game/pricemanager.h"
#include "game/usermanager.h"
#include "qvlib/eventlistener.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "server/server.h"

namespace ui::controls {

namespace {

qvlib::logging::Logger& logger() { return qvlib::logging::getLogger("GAME"); }

}  // namespace

std::shared_ptr<CtrlPotionPopup> CtrlPotionPopup::create(PotionOptions options) {
    const auto popup = make<CtrlPotionPopup>({options.layout, options.parent}, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
    if (!popup) return nullptr;
    popup->item_ = std::move(options.resourceItem);
    popup->parent_ = options.parent;
    popup->callback_ = std::move(options.callback);
    return popup;
}

void CtrlPotionPopup::onEnter() {
    activate();
    const auto popup = frame();
    if (!popup) return;
    ownPotion_ = game::UserManager::getInstance().getItemCount(item_) > 0;
    const bool mana = item_ == "mana_potion";
    const char* text = ownPotion_ ? (mana ? manaUseText : useText) : (mana ? manaGetText : getText);
    popup->setText(popup->msg(), _T(text));
    answerWith([this](bool ok) { answer(ok); }, true);
    frameToFront();
}

void CtrlPotionPopup::answer(bool ok) {
    if (answered_) return;
    answered_ = true;
    if (!ok) return callBack(false);
    if (!ownPotion_ && !buy()) return offerGems();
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
        logger().warn("No potion of that kind to drink", item_);
}

bool CtrlPotionPopup::buy() {
    const auto price = game::pricemanager::getPotionPrice(item_);
    auto& user = game::UserManager::getInstance();
    if (!price || user.getGems() < static_cast<double>(*price)) return false;
    const auto item = server::MetadataManager::getInstance().getCheapestItem(item_);
    const Value id = item ? qvlib::member(*item, "id") : Value();
    if (id.is_null()) {
        logger().error("The shop item has no id; nothing bought", item_);
        return false;
    }
    user.addItem(item_, 1);
    user.reduceMoney({{"amount", *price}, {"currency", "gems"}});
    server::ServerInterface::getInstance().buyItem(id);
    return true;
}

void CtrlPotionPopup::offerGems() {
    using Gems = components::CompNotEnoughGemsPopup;
    const auto gems = Gems::create({.parent = parent_});
    if (!gems || !gems->getViewObject()) {
        logger().error("The not-enough-gems popup could not be built");
        return callBack(false);
    }
    // The gems popup answers for this one: "Get more" means the shop.
    auto listener = std::make_shared<qvlib::EventListener>();
    const std::weak_ptr<Gems> weakGems = gems;
    const auto finish = [weakGems, callback = callback_](bool shop) {
        if (const auto shown = weakGems.lock())
            if (const auto view = shown->getViewObject()) view->removeSelf();
        if (callback) callback({{"shop", shop}});
    };
    listener->setHandler(std::string(Gems::eventName) + "_okHandler",
                         [finish](qvlib::EventDispatcher&, const Value&) { finish(true); });
    listener->setHandler(std::string(Gems::eventName) + "_cancelHandler",
                         [finish](qvlib::EventDispatcher&, const Value&) { finish(false); });
    listener->subscribeTo(*gems, std::string(Gems::eventName) + "_ok");
    listener->subscribeTo(*gems, std::string(Gems::eventName) + "_cancel");
    gems->getViewObject()->own(std::move(listener));
    gems_ = gems;
    gems->enter();
}

void CtrlPotionPopup::callBack(bool shop) {
    if (const auto callback = callback_) callback({{"shop", shop}});
}

}  // namespace ui::controls
