/*
 * Picks the warning text from the stack's flags and hands it, with the skull icon and the caller's
 * callback, to the popup frame that the base class supplies.
 */
#include "ui/components/comp_sacrifice_warning_popup.h"

#include "qvlib/loca/localizationmanager.h"

namespace ui::components {

std::shared_ptr<CompSacrificeWarningPopup> CompSacrificeWarningPopup::create(const Options& options) {
    return make<CompSacrificeWarningPopup>(options, {.catcher = Catcher::gray, .keepsEnteredFlag = true});
}

// The order of the tests decides: `rareDeck` counts only when `rare` and `deck` are both false, so
// a stack with `rare` and `rareDeck` set gets the plain rare card text.
std::string CompSacrificeWarningPopup::messageFor(Stack stack) {
    if (stack.rare && stack.deck)
        return _T("There is a deck card and a rare card on the sacrifice stack. Do you really want to sacrifice them?");
    if (stack.rare) return _T("There is a rare card on the sacrifice stack. Do you really want to sacrifice it?");
    if (stack.deck) return _T("There is a deck card on the sacrifice stack. Do you really want to sacrifice it?");
    if (stack.rareDeck)
        return _T("There is a rare deck card on the sacrifice stack. Do you really want to sacrifice it?");
    return "";
}

void CompSacrificeWarningPopup::show(Stack stack, std::function<void(bool)> callback) {
    activate();
    const auto popup = frame();
    if (!popup) return;
    popup->setText(popup->msg(), messageFor(stack));
    setOkButton(_T("Ok"));
    popup->setIcon(skullIcon);
    if (const auto icon = popup->icon()) icon->y += 20;
    answerWith(std::move(callback), true);
    // Comes last, once text, button and icon are in place.
    frameToFront();
}

}  // namespace ui::components
