#include "ui/controls/ctrl_potion_popup.h"

#include "game/usermanager.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"

namespace ui::controls {

std::shared_ptr<CtrlPotionPopup> CtrlPotionPopup::create(PotionOptions options) {
    const auto popup = make<CtrlPotionPopup>({options.layout, options.parent}, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
    if (!popup) return nullptr;
    popup->item_ = std::move(options.resourceItem);
    popup->callback_ = std::move(options.callback);
    return popup;
}

void CtrlPotionPopup::onEnter() {
    activate();
    const auto popup = frame();
    if (!popup) return;
    ownPotion_ = game::UserManager::getInstance().getItemCount(item_) > 0;
    const bool mana = item_ == "mana_potion";
    popup->setText(popup->msg(), _T(ownPotion_ ? (mana ? useManaText : useText) : (mana ? getManaText : getText)));
    answerWith([this](bool ok) { answer(ok); }, true);
    frameToFront();
}

void CtrlPotionPopup::answer(bool ok) {
    if (answered_) return;
    answered_ = true;
    const bool shop = ok && !ownPotion_;
    if (ok && ownPotion_) {
        auto& user = game::UserManager::getInstance();
        if (item_ == "stamina_potion")
            user.useStaminaPotion();
        else if (item_ == "mana_potion")
            user.useManaPotion();
        else
            qvlib::logging::getLogger("GAME").warn("No potion of that kind to drink", item_);
    }
    if (const auto callback = callback_) callback({{"shop", shop}});
}

}  // namespace ui::controls
