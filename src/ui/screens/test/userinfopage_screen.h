// The debug user page: the developer's door into the running game. Its buttons switch local
// cheats on, send the backend's experience cheat, forget the device's account, show the frame-rate
// and memory readout on top of the stage (once; it stays after the page), and open the cheat
// keypad, the backend chooser, the test list and the server-driven layout test screen; a label
// names the backend the client talks to.
#pragma once

#include <memory>
#include <string>

#include "pellux-ui-lib/components/comp_performance.h"
#include "platform/runtime/lifetime.h"
#include "ui/screens/standin/standin_screen.h"

namespace ui::screens::test {

constexpr const char* userInfoPagePath = "ui.screens.test.userinfopage_screen";

// "Server: " and the staging name of the address, or the address itself when no entry has it.
std::string serverLine(const std::string& url);

class UserInfoPageScreen : public standin::BaseScreen {
public:
    static constexpr int levelUpResetMs = 200;

    static std::shared_ptr<UserInfoPageScreen> create();
    void enter() override;
    void refresh() override;
    void exit() override;

    // What "Activate Memory Logging" toggles: the one readout of the module, shown or not.
    static std::shared_ptr<pellux::components::CompPerformance> performance();
    static void togglePerformance();

private:
    void build();

    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::test
