#include "ui/common/overlayhelper.h"

#include "ui/common/nav_controllerv3.h"

namespace ui::common::overlayhelper {

void pushLevelupOverlay() {
    NavControllerV3::getInstance().queueOverlay("ui.screens.overlays.levelup", {{"replaceable", true}});
}

void pushPieceStolenOverlay(const std::string& txt, const Value& templateId) {
    NavControllerV3::getInstance().queueOverlay(
        "ui.screens.overlays.piecestolen", {{"txt", txt}, {"layout", "default.center"}, {"card_template_id", templateId}});
}

}  // namespace ui::common::overlayhelper
