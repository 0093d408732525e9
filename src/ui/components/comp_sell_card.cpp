/*
 * Fills the inherited popup frame with a sale question and hands the player's answer to the
 * caller's callback; the frame itself and its closing come from the base class.
 */
#include "ui/components/comp_sell_card.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompSellCard> CompSellCard::create(const Options& options) {
    return make<CompSellCard>(options, {.catcher = Catcher::transparent});
}

void CompSellCard::show(const std::string& cardName, std::optional<long long> price,
                        std::function<void(bool)> callback) {
    activate();
    const auto popup = frame();
    // Without a frame nothing is wired up, so the callback is not called.
    if (!popup) return;
    setOkButton(_T("Sell for: #price#", {{"price", price.value_or(0)}}), coinIcon, 0.75);
    popup->setText(popup->msg(), _T("Do you really want to sell the following card: #name#", {{"name", cardName}}));
    popup->setIcon("assets/gfx/hud/shop/shop_coins04.png", 100, 100);
    answerWith(
        [callback = std::move(callback)](bool sell) {
            if (sell) firePressed("comp_sell_popup_sell_button");
            // An empty callback is allowed.
            if (callback) callback(sell);
        },
        true);
    frameToFront();
}

}  // namespace ui::components
