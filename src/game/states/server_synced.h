// The lifecycle state SERVER_SYNCED, the running game. Each entry restores the HUD and the
// overlay permission, decides which screen the player sees (the intro once per account, the
// home screen after a content update, a long background or on request, else the screen they
// were on), and on the next tick checks for a level-up and hands the notification that launched
// the app to the notification helper, once per process.
#pragma once

#include <memory>
#include <string>

#include "game/statemachine.h"
#include "platform/runtime/lifetime.h"

namespace game::states {

class ServerSynced final : public State {
public:
    static constexpr const char* introScreen = "ui.screens.intro.intro_screen";
    static constexpr const char* landingPage = "ui.screens.landingpage.landingpage_screen";
    static constexpr const char* serverSyncScreen = "ui.screens.serversync.serversync_screen";

    static std::shared_ptr<ServerSynced> create();
    std::string getName() const override;
    void enter(StateMachine& machine) override;

private:
    void chooseScreen(const Value& context);
    void handOverLaunchNotification(const Value& context);

    bool launchNotificationHandled_ = false;
    platform::runtime::Lifetime lifetime_;
};

// The home screen: the landing page, or the game-feature manager's fallback while it is locked.
std::string homeScreen();
// Whether the next move to SERVER_SYNCED opens the intro: its client-state mark is absent (a
// cheat build never shows it).
bool introDue();

}  // namespace game::states
