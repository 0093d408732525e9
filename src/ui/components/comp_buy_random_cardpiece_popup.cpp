/*
 * Entering locks the help button and enters the frame; `show` then fills that frame, adjusts its
 * layout and registers the answer.
 */
#include "ui/components/comp_buy_random_cardpiece_popup.h"

#include "qvlib/loca/localizationmanager.h"
#include "ui/components/popup_hud.h"

namespace ui::components {

std::shared_ptr<CompBuyRandomCardpiecePopup> CompBuyRandomCardpiecePopup::create(const Options& options) {
    return make<CompBuyRandomCardpiecePopup>(options,
                                              {.catcher = Catcher::gray, .height = 220, .keepsEnteredFlag = true});
}

void CompBuyRandomCardpiecePopup::onEnter() {
    popup_hud::lockButtons({"help"});
    if (const auto popup = frame()) popup->enter();
}

void CompBuyRandomCardpiecePopup::show(const std::string& priceText, std::function<void(bool)> callback) {
    activate();
    const auto popup = frame();
    if (!popup) return;
    popup->setText(popup->msg(), _T("Get a new awesome card-piece."));
    // The message moves down 20 and the ok button below moves up 20, both relative to where they
    // stand at this moment.
    if (const auto msg = popup->msg()) msg->y += 20;
    popup->setIcon(pieceIcon);
    setOkButton(priceText, gemIcon, 0.75);
    if (const auto ok = popup->okButton(); ok && ok->getViewObject()) ok->getViewObject()->y -= 20;
    // The true makes the back key answer as well, with the same false as closing.
    answerWith(std::move(callback), true);
    frameToFront();
}

}  // namespace ui::components
