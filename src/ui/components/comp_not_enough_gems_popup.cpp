#include "ui/components/comp_not_enough_gems_popup.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompNotEnoughGemsPopup> CompNotEnoughGemsPopup::create(const Options& options) {
    return make<CompNotEnoughGemsPopup>(options, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
}

void CompNotEnoughGemsPopup::onEnter() {
    activate();
    const auto popup = frame();
    if (!popup) return;
    setOkButton(_T("Get more"), gemIcon);
    popup->setText(popup->msg(), _T("You need more Gems to do this!"));
    if (const auto msg = popup->msg()) msg->y += 5;
    popup->setIcon("assets/gfx/hud/shop/shop_gems02.png");
    if (const auto icon = popup->icon()) icon->y += 5;
    wireAnswer([this](bool ok) { dispatchAnswer(eventName, ok); });
    pushBackAnswer([this] { dispatchAnswer(eventName, false); });
    if (const auto box = catcher(); box && box->getViewObject()) box->getViewObject()->toFront();
    frameToFront();
}

}  // namespace ui::components
