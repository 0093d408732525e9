#include "ui/screens/dev/dev_launcher.h"

#include <memory>
#include <string>

#include "game/states/server_synced.h"
#include "platform/runtime/runtime.h"
#include "platform/scenes/scene_manager.h"
#include "qvlib/logging/logger.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/screens/dev/script_targets.h"

namespace ui::screens::dev {

namespace {

using platform::runtime::Runtime;

struct Opening {
    std::vector<platform::app::OpenRequest> requests;
    std::size_t next = 0;
    std::string shown;  // the module that must be on top before the next one opens; "": the home screen
    platform::ListenerId listener = 0;
};

using platform::scenes::SceneManager;

// The home screen is shown when it is the base screen, the previous request when it is on top
// (a scene when it is the current one); either once no fade or scene change runs.
bool isShown(const Opening& opening) {
    const auto& scenes = SceneManager::getInstance();
    if (scenes.isRegistered(opening.shown))
        return !scenes.isTransitioning() && scenes.getCurrentSceneName() == opening.shown;
    if (!opening.shown.empty()) return isOnTop(opening.shown);
    const auto& board = common::ScreenBoard::getInstance();
    if (board.getFadeRect()->isVisible) return false;
    const auto base = board.getBaseScreen();
    return base && base->name == game::states::homeScreen();
}

// One frame: opens the next request when the one before it shows.
void step(Opening& opening) {
    if (!isShown(opening)) return;
    if (opening.next == opening.requests.size()) {
        Runtime::getInstance().removeFrameListener(opening.listener);
        return;
    }
    const auto& request = opening.requests[opening.next++];
    if (SceneManager::getInstance().isRegistered(request.path)) {
        qvlib::logging::getLogger("NAVIGATION").info("--open: scene", request.path);
        Value options = Value::object();
        options["params"] = request.params;
        if (SceneManager::getInstance().gotoScene(request.path, options)) opening.shown = request.path;
        return;
    }
    if (!common::ScreenRegistry::getInstance().has(request.path)) {
        qvlib::logging::getLogger("NAVIGATION").error("--open: no screen or overlay is registered at", request.path);
        return;
    }
    qvlib::logging::getLogger("NAVIGATION").info("--open:", request.path);
    auto& navigation = common::NavControllerV3::getInstance();
    if (isOverlayPath(request.path)) {
        navigation.pushOverlay(request.path, request.params);
    } else {
        navigation.pushScreen(request.path, request.params);
    }
    opening.shown = request.path;
}

}  // namespace

bool isOverlayPath(const std::string& path) {
    return path.starts_with("ui.screens.overlays.") || path.ends_with("_overlay");
}

void openWhenHomeShows(std::vector<platform::app::OpenRequest> requests) {
    if (requests.empty()) return;
    auto opening = std::make_shared<Opening>();
    opening->requests = std::move(requests);
    // The listener holds the state and removes itself when every request has been opened.
    opening->listener = Runtime::getInstance().addFrameListener([opening] { step(*opening); });
}

}  // namespace ui::screens::dev
