/*
 * Carries out the shared enter, exit and close steps around a subclass's hooks. A subclass reports
 * in its constructor whether it has content; without it, `enter` logs a warning and schedules a
 * close in place of `onEnter`. Separate flags track the pushed back handler and the close request,
 * which keeps pops and closes from repeating.
 */
#include "ui/screens/overlays/hosting_overlay.h"

#include "qvlib/logging/logger.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "util/util.h"

namespace ui::screens::overlays {

HostingOverlay::HostingOverlay(std::string path) : path_(std::move(path)) { lifetime_.bindTo(*getView()); }

void HostingOverlay::enter() {
    if (!hosting_) {
        qvlib::logging::getLogger("NAVIGATION").warn(path_ + ": opened without the data it shows, closing it");
        // Once the board has finished showing it.
        lifetime_.performWithDelay(1, *this, &HostingOverlay::close);
        return;
    }
    onEnter();
}

void HostingOverlay::exit() {
    // The hook is skipped when nothing is hosted, because a subclass may then hold a null
    // component.
    if (hosting_) onExit();
    if (backHandlerPushed_) common::BackButtonManager::getInstance().popFn();
    backHandlerPushed_ = false;
    lifetime_.cancelAll();
}

void HostingOverlay::pushBackHandler(std::function<void()> handler) {
    if (backHandlerPushed_) return;
    backHandlerPushed_ = true;
    common::BackButtonManager::getInstance().pushCustomFn(lifetime_.guard(std::move(handler)));
}

void HostingOverlay::pushNopBackHandler() {
    if (backHandlerPushed_) return;
    backHandlerPushed_ = true;
    common::BackButtonManager::getInstance().pushNopFn();
}

void HostingOverlay::replaceBackHandler(std::function<void()> handler) {
    if (backHandlerPushed_) common::BackButtonManager::getInstance().popFn();
    // The flag must be cleared first, as `pushBackHandler` returns early while it is set.
    backHandlerPushed_ = false;
    pushBackHandler(std::move(handler));
}

void HostingOverlay::close() {
    // The flag is never reset, so one overlay object asks for its close at most once.
    if (closeRequested_) return;
    closeRequested_ = true;
    // The handler that asked is still running inside this overlay's component: the overlay and
    // its component stay alive until the next tick.
    util::keepUntilNextTick(shared_from_this());
    common::NavControllerV3::getInstance().popOverlay();
}

std::function<void()> callbackOf(const common::ScreenCallbacks& callbacks, const std::string& name) {
    const auto it = callbacks.find(name);
    return it == callbacks.end() ? nullptr : it->second;
}

}  // namespace ui::screens::overlays
