// A fixture for the game-state managers against the local backend over loopback, on the virtual
// clock: the backend started, the client's real HTTP stack pointed at it, the lifecycle held in
// an inert UPDATE_USER, the player-state hooks installed and a fresh account logged in.
#pragma once

#include "game/playerstate.h"
#include "server/lifecycle_probe.h"
#include "server/server.h"
#include "support/fixture.h"
#include "support/local_backend.h"

namespace player_tests {

class BackendE2eTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(backend_.start());
        support::useLocalBackend(backend_);
        server_tests::enterInertState("UPDATE_USER");
        game::connectPlayerState();
        client().login();
        ASSERT_TRUE(support::pumpUntil([] { return client().isLoggedIn(); }));
    }
    void TearDown() override {
        backend_.stop();
        GameTest::TearDown();
    }

    static server::ServerInterface& client() { return server::ServerInterface::getInstance(); }

    support::LocalBackend backend_;
};

}  // namespace player_tests
