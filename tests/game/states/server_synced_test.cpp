/*
 * Checks what entering SERVER_SYNCED does to the visible screen, the HUD and the overlay
 * permission. A test first fills the client state store, the feature manager and the machine's
 * shared context, puts a screen up, and only then triggers the state and lets the virtual clock
 * run. The registered screens write their calls into one shared journal, which is how a test tells
 * a screen that was built from one that was only refreshed. Flags in the shared context are
 * consumed by the state, so they must be set again for each entry.
 */
#include "game/states/server_synced.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/clientstatestore.h"
#include "game/gamefeaturemanager.h"
#include "game/hudmanager.h"
#include "game/states/startup_fixture.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/navtest_screens.h"
#include "ui/common/screenregistry.h"

namespace {

using game::states::ServerSynced;
using ui::common::NavControllerV3;

const std::string intro = ServerSynced::introScreen;
const std::string landing = ServerSynced::landingPage;
const std::string serverSync = ServerSynced::serverSyncScreen;
const std::string worldMap = "ui.screens.map2.map2_screen";
const std::string gameScreen = "ui.screens.test.game_screen";

class ServerSyncedTest : public state_tests::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        navtest::journal().clear();
        for (const auto& path : {intro, landing, serverSync, worldMap, gameScreen}) {
            // The factory keeps its own copy of the path, because it runs when a screen is opened,
            // long after the loop variable is gone.
            ui::common::ScreenRegistry::getInstance().add(path, [path](const Value& params, const ui::common::ScreenCallbacks&) {
                return std::make_shared<navtest::RecordingScreen>(path, params);
            });
        }
    }
    // Brings a screen up as the starting point. The 1000 ms let the screen change finish, and the
    // journal is emptied last, so that later counts hold only what the state under test caused.
    static void show(const std::string& screen) {
        if (screen.empty()) return;
        NavControllerV3::getInstance().pushScreen(screen);
        advance(1000);
        navtest::journal().clear();
    }
    static void enterSynced() {
        machine().triggerTo("SERVER_SYNCED");
        advance(1000);
    }
    static Value& context() { return machine().getSharedContext(); }
    // Compares whole journal entries, so the argument must be the full text, such as a screen path
    // followed by ".create".
    static long count(const std::string& call) {
        const auto& calls = navtest::journal();
        return std::count(calls.begin(), calls.end(), call);
    }
};

// One starting situation and its outcome. An empty expectedCall means that no recorded screen may
// be called at all.
struct ScreenCase {
    const char* what;
    bool introShown;
    bool landingUnlocked;
    std::string current;
    bool contentUpdateDone;
    bool forceHome;
    bool suppressed;        // the player stayed after the exit question
    std::string expected;   // the screen shown afterwards
    std::string expectedCall;  // "<screen>.create" or "<screen>.refresh"
};

TEST_F(ServerSyncedTest, ChoosesTheScreen) {
    // The rows also fix which condition wins. The intro comes before everything, and the last row
    // sets both contentUpdateDone and forceHome, yet suppressed still reduces the outcome to a
    // refresh.
    const std::vector<ScreenCase> cases = {
        {"a new account sees the intro whatever else holds", false, true, gameScreen, true, true, false, intro,
         intro + ".create"},
        {"an intro already shown is not opened again", false, true, intro, true, false, false, intro, ""},
        {"after a content update the landing page opens", true, true, serverSync, true, false, false, landing,
         landing + ".create"},
        {"a locked landing page falls back to the world map", true, false, serverSync, true, false, false, worldMap,
         worldMap + ".create"},
        {"from the server-sync screen the home screen opens", true, true, serverSync, false, false, false, landing,
         landing + ".create"},
        {"a long background opens the home screen", true, true, gameScreen, false, true, false, landing,
         landing + ".create"},
        {"a home screen already shown is built again in place", true, true, landing, false, true, false, landing,
         landing + ".create"},
        {"a short background only refreshes", true, true, gameScreen, false, false, false, gameScreen,
         gameScreen + ".refresh"},
        {"staying after the exit question only refreshes", true, true, gameScreen, true, true, true, gameScreen,
         gameScreen + ".refresh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case closes the running fixture and
        // opens a fresh one. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        if (c.introShown) game::ClientStateStore::getInstance().set("wasIntroShown", true);
        if (c.landingUnlocked) game::GameFeatureManager::getInstance().unlockGameFeatureHandler({{"features", {"landing_page"}}});
        show(c.current);
        if (c.contentUpdateDone) context()["content_update_done"] = true;
        if (c.forceHome) context()["force_home_scene"] = true;
        if (c.suppressed) context()["supressTutorialInit"] = true;

        enterSynced();

        EXPECT_EQ(NavControllerV3::getInstance().getCurrentScreenName(), c.expected);
        if (c.expectedCall.empty()) {
            EXPECT_TRUE(navtest::journal().empty());
        } else {
            EXPECT_EQ(count(c.expectedCall), 1) << c.expectedCall;
        }
        // The three flags count for one entry only. They must be gone whichever branch was taken,
        // or the next synchronisation would act on them again.
        for (const char* key : {"content_update_done", "force_home_scene", "supressTutorialInit"}) {
            EXPECT_FALSE(context().contains(key)) << key;
        }
    }
}

// A synchronisation that ends while the change to the server-sync screen still fades leads home,
// not onto the sync screen once the fade is over.
TEST_F(ServerSyncedTest, AQuickSyncDuringTheFadeToTheSyncScreenStillLeadsHome) {
    game::ClientStateStore::getInstance().set("wasIntroShown", true);
    game::GameFeatureManager::getInstance().unlockGameFeatureHandler({{"features", {"landing_page"}}});
    show(gameScreen);
    // No time passes after this push, so the old screen is still the current one when the state is
    // entered.
    NavControllerV3::getInstance().pushScreen(serverSync, {{"notStackableScreen", true}});
    ASSERT_EQ(NavControllerV3::getInstance().getCurrentScreenName(), gameScreen);  // still fading
    enterSynced();
    // Together with the 1000 ms in enterSynced() this gives 3000 ms, enough for a late change to
    // the sync screen to show itself.
    advance(2000);
    EXPECT_EQ(NavControllerV3::getInstance().getCurrentScreenName(), landing);
}

TEST_F(ServerSyncedTest, BuildsTheHudFirstAndAfterAReset) {
    auto& hud = game::HudManager::getInstance();
    game::ClientStateStore::getInstance().set("wasIntroShown", true);
    show(gameScreen);
    enterSynced();
    EXPECT_TRUE(hud.isInitialized());

    // Leaving for another state makes the next trigger a new entry. The clock is not advanced
    // afterwards, so resetHUD has to be consumed during the transition itself.
    machine().triggerTo("SHOP");
    context()["resetHUD"] = true;
    machine().triggerTo("SERVER_SYNCED");
    EXPECT_FALSE(context().contains("resetHUD"));
}

struct OverlayCase {
    Value stored;
    bool before;
    bool after;
};

TEST_F(ServerSyncedTest, RestoresTheOverlayPermission) {
    // A stored value wins over the opposite current one, as in the first two rows. Without one,
    // the current permission stays, whether it is false or true.
    for (const auto& c : std::vector<OverlayCase>{{true, false, true}, {false, true, false}, {Value(), false, false},
                                                  {Value(), true, true}}) {
        SCOPED_TRACE(c.stored.dump());
        TearDown();
        SetUp();
        game::ClientStateStore::getInstance().set("wasIntroShown", true);
        show(gameScreen);
        auto& navigation = NavControllerV3::getInstance();
        if (c.before) navigation.allowOverlays(); else navigation.blockOverlays();
        // Null stands for "nothing stored", so the key is left out instead of being written with a
        // null value.
        if (!c.stored.is_null()) context()["overlaysAllowed"] = c.stored;
        enterSynced();
        EXPECT_EQ(navigation.overlaysAllowed(), c.after);
        EXPECT_FALSE(context().contains("overlaysAllowed"));
    }
}

}  // namespace
