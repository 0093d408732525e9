/*
 * Fills the shared default frame with a question naming the card, and turns the answer into
 * events. The inherited `enter()` and `activate` run first; the texts, icon and answer handler
 * follow once a frame exists.
 */
#include "ui/components/comp_destroy_cardpiece_popup.h"

#include "qvlib/loca/localizationmanager.h"
#include "qvlib/valuefields.h"

namespace ui::components {

std::shared_ptr<CompDestroyCardpiecePopup> CompDestroyCardpiecePopup::create(const Options& options) {
    return make<CompDestroyCardpiecePopup>(options, {.catcher = Catcher::transparent});
}

void CompDestroyCardpiecePopup::enter(const Value& card) {
    enter();
    activate();
    const auto popup = frame();
    if (!popup) return;
    popup->setText(popup->msg(), _T("Do you really want to destroy all cardpieces of card: #name#",
                                    {{"name", qvlib::stringField(card, "longName")}}));
    setOkButton(_T("Destroy cardpieces"));
    popup->setIcon(pieceIcon);
    // The handler captures the raw `this`, so it must not outlive the popup.
    wireAnswer([this](bool ok) {
        if (ok) firePressed("comp_destroy_cardpiece_popup_destroy_button");
        dispatchAnswer(eventName, ok);
    });
    frameToFront();
}

}  // namespace ui::components
