/*
 * Mounts a not-available popup with the locked-feature message for the leagues on a container, and
 * passes enter and exit on to it at most once per entry.
 */
#include "ui/controls/ctrl_league_not_available_popup.h"

#include "qvlib/valuefields.h"
#include "server/metadatamanager.h"
#include "ui/controls/control_on_view.h"

namespace ui::controls {

std::shared_ptr<CtrlLeagueNotAvailablePopup> CtrlLeagueNotAvailablePopup::create(const Options& options) {
    const auto control = createOnContainer<CtrlLeagueNotAvailablePopup>(options);
    // The container may exist although its popup could not be made; it is removed then, so no
    // empty container stays in the display tree.
    if (control && !control->popup()) {
        if (const auto view = control->getViewObject()) view->removeSelf();
        return nullptr;
    }
    return control;
}

void CtrlLeagueNotAvailablePopup::build(const Options& options) {
    const Value message = server::MetadataManager::getInstance().getLockedFeatureMessages("league");
    popup_ = components::popups::CompNotAvailablePopup::create(
        {.layout = "default.center",
         .headerTxt = qvlib::stringField(message, "title"),
         .mainTxt = qvlib::stringField(message, "text"),
         .callback = options.callback,
         .parent = std::dynamic_pointer_cast<platform::display::Group>(getViewObject())});
}

void CtrlLeagueNotAvailablePopup::update(std::function<void()> callback) {
    // An empty function is ignored, which keeps the callback the popup already has.
    if (!callback) return;
    if (const auto shown = popup()) shown->update({.callback = std::move(callback)});
}

void CtrlLeagueNotAvailablePopup::enter() {
    if (entered_) return;
    entered_ = true;
    // The popup is held weakly and may be gone already, so each use locks it first.
    if (const auto shown = popup()) shown->enter();
}

void CtrlLeagueNotAvailablePopup::exit() {
    if (!entered_) return;
    entered_ = false;
    if (const auto shown = popup()) shown->exit();
}

}  // namespace ui::controls
