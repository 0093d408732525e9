/*
 * Fills the shared default frame with the dismiss question and hands the answer to the caller's
 * callback.
 */
#include "ui/components/comp_dismiss_booster_popup.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompDismissBoosterPopup> CompDismissBoosterPopup::create(const Options& options) {
    return make<CompDismissBoosterPopup>(options, {.catcher = Catcher::gray});
}

void CompDismissBoosterPopup::show(std::function<void(bool)> callback) {
    activate();
    const auto popup = frame();
    if (!popup) return;
    popup->setText(popup->msg(), _T("Do you really want to dismiss the selected booster?"));
    setOkButton(_T("Ok"));
    popup->setIcon(skullIcon);
    // The flag lets the back key answer too; the exit popup passes false and handles that key
    // itself.
    answerWith(std::move(callback), true);
    frameToFront();
}

}  // namespace ui::components
