/*
 * Fills a framed popup with a text and, where the reward lookup yields card data, a card widget
 * that opens a viewer on tap. The popup keeps only a weak pointer to that widget, so card() is
 * null without one and after its last owner lets go.
 */
#include "ui/components/comp_cardpiece_stolen_popup.h"

#include "game/rewardhelper.h"
#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompCardpieceStolenPopup> CompCardpieceStolenPopup::create(const Options& options) {
    return make<CompCardpieceStolenPopup>(options, {.catcher = Catcher::transparent, .height = 320});
}

void CompCardpieceStolenPopup::setData(Data data) {
    const auto popup = frame();
    if (!popup) return;
    // A notice that names no card shows its text alone.
    const auto card = data.card_template_id.is_null()
                          ? nullptr
                          : game::rewardhelper::getCardDataFromReward({{"type", "Cardpiece"}, {"card", data.card_template_id}});
    if (card) {
        const auto widget = CompCardV3::create({{"cardPiece", true}, {"stats", true}, {"showArrows", true}},
                                               popup->box());
        if (widget) {
            widget->update(card);
            card_ = widget;
            openViewerOnTap(widget);
        }
    }
    setOkButton(_T("Ok"));
    popup->setText(popup->msg(), data.txt);
    // The text and the ok button move 30 units each in opposite directions, so their distance
    // changes by 60.
    if (const auto msg = popup->msg()) msg->y -= 30;
    if (const auto ok = popup->okButton(); ok && ok->getViewObject()) ok->getViewObject()->y += 30;
    if (const auto cancel = popup->cancelButton(); cancel && cancel->getViewObject())
        cancel->getViewObject()->isVisible = false;
    // Only an answer of true reaches the callback, and an empty callback is skipped.
    wireAnswer([cb = std::move(data.cb)](bool ok) {
        if (ok && cb) cb();
    });
    frameToFront();
}

}  // namespace ui::components
