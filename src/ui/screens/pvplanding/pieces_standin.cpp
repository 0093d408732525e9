/*
 * Builds the page with its note and hands the controller to the view, which keeps it alive; the
 * controller points back only weakly, so they form no cycle. Without a view there is no
 * controller.
 */
#include "ui/screens/pvplanding/pieces_standin.h"

#include "qvlib/loca/localizationmanager.h"
#include "ui/components/card_decoration.h"

namespace ui::screens::pvplanding {

std::shared_ptr<PiecesStandIn> PiecesStandIn::create(const TabParams& params) {
    const auto view = components::card_parts::container(params.parent, params.layout);
    if (!view) return nullptr;
    const auto standIn = view->own(std::make_shared<PiecesStandIn>());
    standIn->view_ = view;
    components::card_parts::label(std::dynamic_pointer_cast<platform::display::Group>(view), "pvpLanding.helperLabel",
                                  "defaultCenterBold", {{"txt", _T(noteText)}});
    return standIn;
}

}  // namespace ui::screens::pvplanding
