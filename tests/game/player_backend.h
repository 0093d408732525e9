// A fixture for the player-state managers: the backend client logged in (user id "42") over a
// recorded transport that answers every command at once, the player-state hooks installed, and
// a game-data model with a level table and regeneration intervals.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "build_flags.h"
#include "game/playerstate.h"
#include "platform/network/recorded_transport.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/storage.h"
#include "qvlib/eventlistener.h"
#include "qvlib/settings/settingsmanager.h"
#include "server/lifecycle_probe.h"
#include "server/metadatamanager.h"
#include "server/server.h"
#include "support/fixture.h"
#include "ui/common/screenhelper.h"
#include "ui/common/screenregistry.h"

namespace player_tests {

using platform::network::RecordedTransport;
using platform::runtime::Runtime;

struct Command {
    std::string path;
    Value body;
};

struct ShownOverlay {
    std::string name;
    Value params;
    ui::common::ScreenCallbacks callbacks;
};

class PlayerStateTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto transport = std::make_unique<RecordedTransport>();
        transport_ = transport.get();
        transport_->setResponder([this](const platform::network::Request& request) {
            const bool login = request.url.ends_with("/login");
            Value answer = login ? Value::array({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}})
                                 : std::exchange(nextAnswer_, Value::array());
            return RecordedTransport::Answer{200, answer.dump()};
        });
        platform::network::Network::getInstance().setTransport(std::move(transport));
        server_tests::enterInertState("UPDATE_USER");
        const std::string prefix = build_flags::release ? "server." : "server.debug.";
        qvlib::settings::SettingsManager::getInstance().setValue(prefix + "userid", "42");
        platform::storage::ProtectedStorage::getInstance().set(prefix + "password", "secret");
        server::ServerInterface::resetForTests();
        game::connectPlayerState();
        backend().login(true);
        settle();
        ASSERT_TRUE(backend().isLoggedIn());
        firstCommand_ = transport_->requests().size();
    }

    server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }

    // Lets the request queue send and the transport answer everything queued.
    void settle() { Runtime::getInstance().advance(500); }

    // The commands sent since the login, oldest first.
    std::vector<Command> sent() {
        settle();
        std::vector<Command> commands;
        const auto& requests = transport_->requests();
        for (std::size_t i = firstCommand_; i < requests.size(); ++i) {
            const std::string& url = requests[i].request.url;
            commands.push_back({url.substr(backend().getUrl().size()), Value::parse(requests[i].request.body)});
        }
        return commands;
    }

    // The backend answers the next command with these messages (a command is sent for it).
    void receive(const Value& messages) {
        nextAnswer_ = messages;
        backend().requestAchievements();
        settle();
        firstCommand_ = transport_->requests().size();
    }

    // The game-data model: levels 1 to 4 at 100, 250, 500 and 900 XP (2 points each), 5 stamina,
    // 3 mana and 10 hit points per attribute point, one stamina point per 180 s, mana per 60 s.
    static Value model() {
        Value levels = Value::array();
        int level = 1;
        for (int xp : {100, 250, 500, 900}) levels.push_back({{"level", level++}, {"xp", xp}, {"attributePoints", 2}});
        return {{"version", 1},
                {"playerDefaults", {{"level", levels}, {"attributeData", {{"stamina", 5}, {"mana", 3}, {"hp", 10}}}}},
                {"restore", {{"stamina", 180}, {"mana", 60}}}};
    }

    static void loadModel(const Value& model = PlayerStateTest::model()) {
        ASSERT_TRUE(server::MetadataManager::getInstance().setVersion(model));
    }

    // Records the events of a dispatcher under their names.
    void listen(qvlib::EventDispatcher& dispatcher, const std::vector<std::string>& events) {
        for (const auto& name : events) {
            listener_.setHandler(name + "Handler", [this, name](qvlib::EventDispatcher&, const Value& data) {
                heard.push_back({name, data});
            });
            listener_.subscribeTo(dispatcher, name);
        }
    }

    // From now on commands whose address ends with `suffix` stay unanswered (until the test answers
    // them through the transport); the others are answered as before.
    void holdCommands(const std::string& suffix) {
        transport_->setResponder([this, suffix](const platform::network::Request& request) -> std::optional<RecordedTransport::Answer> {
            if (request.url.ends_with(suffix)) return std::nullopt;
            const Value login = Value::array({{{"_type", "login"}, {"sessionId", "s1"}, {"serverVersion", 56}}});
            const Value answer = request.url.ends_with("/login") ? login : std::exchange(nextAnswer_, Value::array());
            return RecordedTransport::Answer{200, answer.dump()};
        });
    }

    // Registers stand-ins for the overlays the managers raise; each one created is recorded.
    void recordOverlays(const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            ui::common::ScreenRegistry::getInstance().add(
                path, [this, path](const Value& params, const ui::common::ScreenCallbacks& callbacks) {
                    shown.push_back({path, params, callbacks});
                    return ui::common::screenhelper::createNewScreen();
                });
        }
    }

    std::size_t heardCount(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& event : heard) count += event.first == name;
        return count;
    }

    RecordedTransport* transport_ = nullptr;
    std::size_t firstCommand_ = 0;
    Value nextAnswer_ = Value::array();
    qvlib::EventListener listener_;
    std::vector<std::pair<std::string, Value>> heard;
    std::vector<ShownOverlay> shown;
};

}  // namespace player_tests
