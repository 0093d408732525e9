/*
 * Makes a popup that is nothing but a display group: the group owns the popup, which points back
 * weakly, so neither keeps the other alive in a cycle.
 */
#include "ui/components/popups/comp_fight_finish_popup.h"

#include "platform/display/stage.h"
#include "ui/common/screenhelper.h"

namespace ui::components::popups {

std::shared_ptr<CompFightFinishPopup> CompFightFinishPopup::create(const Create& create) {
    const auto view = platform::display::Group::create(create.parent.lock().get());
    // A group made without a living parent goes on the stage root.
    if (!view->parent()) platform::display::Stage::getInstance().root().insert(view);
    if (create.layout.is_string()) common::screenhelper::placeAt(*view, create.layout.get<std::string>());
    const auto popup = view->own(std::make_shared<CompFightFinishPopup>());
    popup->view_ = view;
    return popup;
}

}  // namespace ui::components::popups
