/*
 * Fills a ready-made popup frame with the card name, the gem price and the caller's callback on
 * each `show`; creation only picks a transparent catcher.
 */
#include "ui/components/comp_assemble_for_gems_popup.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompAssembleForGemsPopup> CompAssembleForGemsPopup::create(const Options& options) {
    return make<CompAssembleForGemsPopup>(options, {.catcher = Catcher::transparent});
}

void CompAssembleForGemsPopup::show(const std::string& cardName, std::optional<long long> gems,
                                    std::function<void(bool)> callback) {
    activate();
    const auto popup = frame();
    if (!popup) return;
    setOkButton(_T("Complete for: #gems#", {{"gems", gems.value_or(0)}}), gemIcon, 0.75);
    popup->setText(popup->msg(),
                   _T("Do you really want to assemble following card: #card_name#", {{"card_name", cardName}}));
    popup->setIcon("assets/gfx/hud/shop/shop_gems02.png");
    // The false leaves the back key alone, where the card piece popup passes true and has it
    // answer.
    answerWith(std::move(callback), false);
    frameToFront();
}

}  // namespace ui::components
