// The fixture of the tests of screens and components that send commands: the backend client
// logged in over a recorded transport (player_tests::PlayerStateTest), the layouts and component
// types loaded, and the base screen "host" shown, which lets server layouts call its function
// "grantBonus" but not "deleteAccount". "shop" and "offer" are plain screens to open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/player_backend.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/components/component_types.h"
#include "ui/layouts/layouts.h"

namespace ui_tests {

class HostScreen : public ui::common::screenhelper::Screen {
public:
    HostScreen() {
        methods["grantBonus"] = [this](const Value& arg) {
            calls.push_back("grantBonus " + arg.dump());
            return Value();
        };
        methods["deleteAccount"] = [this](const Value&) {
            calls.push_back("deleteAccount");
            return Value();
        };
        layoutCallable = {"grantBonus"};
    }
    std::vector<std::string> calls;
};

struct Ack {
    std::string path;
    Value actionId;
    bool operator==(const Ack&) const = default;
};

class HostScreenTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        platform::display::Stage::resetForTests();
        ui::layouts::loadLayouts();
        ui::components::registerComponentTypes();
        game::HudManager::getInstance();
        auto& registry = ui::common::ScreenRegistry::getInstance();
        registry.add("host", [this](const Value&, const ui::common::ScreenCallbacks&) {
            auto screen = std::make_shared<HostScreen>();
            host_ = screen;
            return screen;
        });
        for (const char* path : {"shop", "offer"}) {
            registry.add(path, [](const Value&, const ui::common::ScreenCallbacks&) {
                return ui::common::screenhelper::createNewScreen();
            });
        }
        nav().pushScreen("host");
        settleBoard();
    }

    static ui::common::NavControllerV3& nav() { return ui::common::NavControllerV3::getInstance(); }
    // Lets the board finish its fades and run what waits for the next tick.
    static void settleBoard() {
        platform::runtime::Runtime::getInstance().advance(2 * ui::common::ScreenBoard::fadeMs + 20);
    }

    // The server-layout acknowledgements sent since the login (or the last `forgetSent`).
    std::vector<Ack> acks() {
        std::vector<Ack> found;
        for (const auto& command : sent()) {
            if (command.path.starts_with("user/me/loaAck/")) {
                found.push_back({command.path, command.body.value("actionId", Value())});
            }
        }
        return found;
    }
    void forgetSent() { firstCommand_ = transport_->requests().size(); }

    std::weak_ptr<HostScreen> host_;
};

}  // namespace ui_tests
