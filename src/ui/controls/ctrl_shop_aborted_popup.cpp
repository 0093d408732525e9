/*
 * Wraps the shop-aborted popup in a control that lives with the popup's view. The popup is built
 * first, then its view takes ownership of the control, which in turn holds the popup weakly, so
 * the two form no ownership cycle. Once the popup is gone, later calls do nothing and
 * getViewObject returns nullptr.
 */
#include "ui/controls/ctrl_shop_aborted_popup.h"

namespace ui::controls {

std::shared_ptr<CtrlShopAbortedPopup> CtrlShopAbortedPopup::create(const Params& params) {
    const auto popup = components::CompShopAbortedPopup::create({.layout = params.layout,
                                                                 .headerTxt = params.headerTxt,
                                                                 .mainTxt = params.mainTxt,
                                                                 .callback = params.callback,
                                                                 .parent = params.parent});
    const auto view = popup ? popup->getViewObject() : nullptr;
    if (!view) return nullptr;
    const auto control = view->own(std::make_shared<CtrlShopAbortedPopup>());
    control->popup_ = popup;
    return control;
}

void CtrlShopAbortedPopup::update(std::function<void()> callback) {
    // A callback that arrives after the popup has gone is dropped without being called.
    if (const auto shown = popup()) shown->update({.callback = std::move(callback)});
}

void CtrlShopAbortedPopup::enter() {
    if (const auto shown = popup()) shown->enter();
}

void CtrlShopAbortedPopup::exit() {
    if (const auto shown = popup()) shown->exit();
}

pellux::widgets::WidgetPtr CtrlShopAbortedPopup::getViewObject() const {
    const auto shown = popup();
    return shown ? shown->getViewObject() : nullptr;
}

}  // namespace ui::controls
