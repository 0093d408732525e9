// The whole game in this process on the virtual clock, against the local backend: SetUp starts it
// as a player who has seen the intro and gone through the tutorial, and leaves it synchronised on
// the home screen with both HUD bars in place.
#pragma once

#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "support/fixture.h"
#include "support/local_backend.h"
#include "ui/components/hud/menubar_comp.h"
#include "ui/components/hud/statusbar_comp.h"

namespace support {

class HomeScreenTest : public GameTest {
protected:
    static constexpr const char* landingPage = "ui.screens.landingpage.landingpage_screen";

    void SetUp() override;
    void TearDown() override;

    static std::string state();
    static std::string screen();
    static std::shared_ptr<ui::components::hud::StatusBarComp> statusBar();
    static std::shared_ptr<ui::components::hud::MenuBarComp> menuBar();
    // A touch in the middle of the object, through the input as the player makes it.
    static void tapOn(const platform::display::ObjectPtr& object);

    LocalBackend backend_;
};

}  // namespace support
