#include "ui/controls/ctrl_league_not_available_popup.h"

#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"

namespace ui::controls {

std::shared_ptr<CtrlLeagueNotAvailablePopup> CtrlLeagueNotAvailablePopup::create(const Params& params) {
    const Value message = server::MetadataManager::getInstance().getLockedFeatureMessages("league");
    const auto popup = components::popups::CompNotAvailablePopup::create({.layout = params.layout,
                                                                          .headerTxt = qvlib::stringField(message, "title"),
                                                                          .mainTxt = qvlib::stringField(message, "text"),
                                                                          .callback = params.callback});
    if (!popup) return nullptr;
    const auto control = popup->getViewObject()->own(std::make_shared<CtrlLeagueNotAvailablePopup>());
    control->popup_ = popup;
    return control;
}

void CtrlLeagueNotAvailablePopup::enter() {
    if (const auto shown = popup()) shown->enter();
}

void CtrlLeagueNotAvailablePopup::exit() {
    if (const auto shown = popup()) shown->exit();
}

pellux::widgets::WidgetPtr CtrlLeagueNotAvailablePopup::getViewObject() const {
    const auto shown = popup();
    return shown ? shown->getViewObject() : nullptr;
}

}  // namespace ui::controls
