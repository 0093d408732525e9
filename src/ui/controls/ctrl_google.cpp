/*
 * Connects the Google view's buttons to the cloud and the game network and keeps the view in step
 * with the cloud's sign-in state. `build` creates the view and registers the handlers, but events
 * reach them only after `enter` attaches the listener. Signing in and signing out share one path:
 * raise the waiting indicator, ask the cloud, and finish in `signedInOrOut`. `entered_` decides
 * whether an answer still counts, and `waiting_` whether `exit` has an indicator to take down.
 */
#include "ui/controls/ctrl_google.h"

#include "ui/controls/control_on_view.h"
#include "appversion.h"
#include "factory/uifactory2.h"
#include "game/hudmanager.h"
#include "pellux-ui-lib/widgets/container.h"
#include "platform/display/stage.h"
#include "qvlib/gameservices/cloudv3.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "qvlib/logging/logger.h"
#include "qvlib/tracking/tracker.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/components/popups/frame_pieces.h"
#include "ui/controls/gameservice_cheats.h"
#include "util/clientsettings.h"
#include "util/util.h"

namespace ui::controls {

namespace {

using components::CompGoogle;
using pellux::widgets::WidgetOptions;
using qvlib::gameservices::CloudV3;
using qvlib::gameservices::GameNetworkV3;

constexpr const char* googleBackgroundImage = "assets/gfx/nosheet_backgrounds/fullscreen_background.jpg";

// The events `enter` attaches the listener to. Each needs a handler in `build` registered under
// the event's name plus "Handler", so an event added here needs one there as well.
constexpr const char* viewEvents[] = {CompGoogle::loginEvent, CompGoogle::logoutEvent, CompGoogle::leaderBoardEvent,
                                      CompGoogle::achievementsEvent};

}  // namespace

std::shared_ptr<CtrlGoogle> CtrlGoogle::create(const Options& options) {
    return createOnContainer<CtrlGoogle>(options);
}

void CtrlGoogle::build() {
    const auto view = getViewObject();
    WidgetOptions background;
    background.parent = view;
    background.data = {{"layout", "ctrlGoogle.background"}, {"img", googleBackgroundImage}};
    if (const auto image = factory::uifactory2::createImage(background)) {
        image->xScale = 1.25;
        image->yScale = 1.25;
    }
    WidgetOptions border;
    border.parent = view;
    const auto& frame = components::popups::largeFrame();
    border.data = {{"layout", "ctrlGoogle.border"}, {"border", frame.border}, {"corner", frame.corner}};
    factory::uifactory2::createSlicedBorder(border);
    // The view starts with the cloud's current state, so it is right even before the first
    // `refresh`.
    google_ = CompGoogle::create(
        {.layout = "ctrlGoogle.googleView", .parent = view, .loggedIn = CloudV3::getInstance().isLoggedIn()});

    // Capturing plain `this` works because the listener is a member and its handlers go away with
    // the control.
    listener_.setHandler(std::string(CompGoogle::loginEvent) + "Handler",
                         [this](qvlib::EventDispatcher&, const Value&) { signIn(); });
    listener_.setHandler(std::string(CompGoogle::logoutEvent) + "Handler",
                         [this](qvlib::EventDispatcher&, const Value&) { signOut(); });
    // Opening leaderboards or achievements raises no waiting indicator and leaves the sign-in
    // state alone.
    listener_.setHandler(std::string(CompGoogle::leaderBoardEvent) + "Handler",
                         [](qvlib::EventDispatcher&, const Value&) { GameNetworkV3::getInstance().showLeaderboard(); });
    listener_.setHandler(std::string(CompGoogle::achievementsEvent) + "Handler",
                         [](qvlib::EventDispatcher&, const Value&) { GameNetworkV3::getInstance().showAchievements(); });

    const auto& app = appversion::get();
    gameservice_cheats::addButtons(view, lifetime_, {app.googleCheatLeaderboardId, app.googleCheatAchievementId}, true);
}

void CtrlGoogle::update(const Value&) {
    qvlib::logging::log().msg("ctrl_google::update");
    refresh();
}

void CtrlGoogle::refresh() {
    // The state is read from the cloud each time and not taken from a caller, so every path that
    // ends here shows the same source.
    if (const auto google = googleView()) google->update({{"loggedIn", CloudV3::getInstance().isLoggedIn()}});
}

void CtrlGoogle::enter() {
    // A second `enter` without an `exit` would push another back-key handler, while `exit` pops
    // just one.
    if (entered_) return;
    qvlib::logging::log().msg("ctrl_google::enter");
    if (const auto google = googleView()) {
        for (const char* event : viewEvents) google->addEventListener(event, listener_);
        google->enter();
    }
    // The sign-in state may have changed since `build` or since the last visit.
    refresh();
    common::BackButtonManager::getInstance().pushCustomFn(
        lifetime_.guard([] { common::NavControllerV3::getInstance().popScreen(); }));
    entered_ = true;
}

void CtrlGoogle::exit() {
    if (!entered_) return;
    if (const auto google = googleView()) {
        google->removeAllEventListeners(listener_);
        google->exit();
    }
    // Balances the push in `enter`; the `entered_` check above keeps a repeated `exit` from
    // popping a handler that belongs to someone else.
    common::BackButtonManager::getInstance().popFn();
    // A sign-in still running when the screen leaves is never answered here: its blocker goes too.
    if (waiting_) hideWaiting();
    entered_ = false;
}

void CtrlGoogle::showWaiting() {
    // Remembers that this control raised the shared HUD indicator, so `exit` does not hide one it
    // did not raise.
    waiting_ = true;
    game::HudManager::getInstance().showWaitingIndicator();
}

void CtrlGoogle::hideWaiting() {
    waiting_ = false;
    game::HudManager::getInstance().hideWaitingIndicator();
}

void CtrlGoogle::signIn() {
    // The indicator goes up before the cloud is asked. If the answer came at once, the reverse
    // order would hide it first and then show it with nothing left to remove it.
    showWaiting();
    CloudV3::getInstance().signIn(lifetime_.guard([this](bool success) { signedInOrOut(success); }));
}

void CtrlGoogle::signOut() {
    showWaiting();
    // A sign-out always counts as signed out, whatever the cloud answers.
    CloudV3::getInstance().signOut(lifetime_.guard([this](bool) { signedInOrOut(false); }));
}

void CtrlGoogle::signedInOrOut(bool success) {
    // After `exit` the indicator is already down, so returning early leaves no blocker behind;
    // neither the analytics attribute nor the stored setting is touched.
    if (!entered_) return;
    qvlib::tracking::Tracker::getInstance().logUserAttributesEvent({{"cloud_enabled", success}});
    // A failed sign-in and any sign-out both arrive as false, so both store the cloud as disabled.
    util::ClientSettings::getInstance().setGoogleCloudEnabled(success);
    refresh();
    hideWaiting();
}

}  // namespace ui::controls
