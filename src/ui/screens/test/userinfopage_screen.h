// The debug user page: the developer's door into the running game. Its buttons switch local
// cheats on, send the backend's experience cheat, forget the device's account, and open the cheat
// keypad, the backend chooser, the test list and the server-driven layout test screen; a label
// names the backend the client talks to.
#pragma once

#include <memory>
#include <string>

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

private:
    void build();

    platform::runtime::Lifetime lifetime_;
};

}  // namespace ui::screens::test
