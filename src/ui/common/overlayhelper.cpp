/*
 * Builds the params of two kinds of overlay and hands them to the navigation controller's queue,
 * whose rules decide when they show.
 */
#include "ui/common/overlayhelper.h"

#include <algorithm>

#include "ui/common/nav_controllerv3.h"

namespace ui::common::overlayhelper {

namespace {
constexpr const char* levelupPath = "ui.screens.overlays.levelup";
}  // namespace

// The replaceable flag lets a newer level-up overlay take the place of this one, live or next to
// it in the queue.
void pushLevelupOverlay() { NavControllerV3::getInstance().queueOverlay(levelupPath, {{"replaceable", true}}); }

bool levelupOverlayPending() {
    const auto& nav = NavControllerV3::getInstance();
    const auto& queue = nav.queuedOverlays();
    return nav.getCurrentScreenName() == levelupPath ||
           std::any_of(queue.begin(), queue.end(), [](const auto& queued) { return queued.first == levelupPath; });
}

// Without the replaceable flag, several of these are shown one after another.
void pushPieceStolenOverlay(const std::string& txt, const Value& templateId) {
    NavControllerV3::getInstance().queueOverlay(
        "ui.screens.overlays.piecestolen", {{"txt", txt}, {"layout", "default.center"}, {"card_template_id", templateId}});
}

}  // namespace ui::common::overlayhelper
