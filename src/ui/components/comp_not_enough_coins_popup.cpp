#include "ui/components/comp_not_enough_coins_popup.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompNotEnoughCoinsPopup> CompNotEnoughCoinsPopup::create(const Options& options) {
    return make<CompNotEnoughCoinsPopup>(options, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
}

void CompNotEnoughCoinsPopup::show(Shortage shortage) {
    okCb_ = std::move(shortage.okCb);
    cancelCb_ = std::move(shortage.cancelCb);
    const auto popup = frame();
    if (!popup) return;
    const Value gems = {{"gems", shortage.gemsNeeded.value_or(0)}};
    setOkButton(shortage.evolve ? _T("Fuse for #gems#", gems) : _T("Train for #gems#", gems), gemIcon, 0.75);
    popup->setText(popup->nextToIconText(),
                   _T("Missing #coins# Sterling", {{"coins", shortage.coinsNeeded.value_or(0)}}));
    popup->setText(popup->msg(), _T("You need more Sterling to do this!"));
    if (const auto msg = popup->msg()) msg->y += 5;
    popup->setIcon("assets/gfx/hud/shop/shop_coins01.png", 120, 120);
    if (const auto icon = popup->icon()) icon->y += 5;
    wireAnswer([this](bool ok) {
        if (const auto callback = ok ? okCb_ : cancelCb_) callback();
    });
    pushBackAnswer([this] {
        if (const auto callback = cancelCb_) callback();
    });
    frameToFront();
}

}  // namespace ui::components
