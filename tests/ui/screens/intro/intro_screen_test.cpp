/*
 * Runs the intro screen under virtual time and checks that it plays its scripted fight and then
 * hands over to the map, or to the home screen when no real map is registered. The fixture points
 * the resource root at a private temporary folder, so a test decides whether an intro script
 * exists. Screens go through the navigation controller, and blank ones from the registry stand for
 * the destinations. The navigation controller, screen registry, state store and file roots are
 * process-wide singletons, so they are reset or restored around the cases. Time moves only through
 * advance(), which makes the waits exact.
 */
#include "ui/screens/intro/intro_screen.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "game/clientstatestore.h"
#include "game/fight/visualization.h"
#include "game/hudmanager.h"
#include "game/states/server_synced.h"
#include "kestrune.h"
#include "platform/files/files.h"
#include "platform/runtime/runtime.h"
#include "support/fixture.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenregistry.h"
#include "ui/layouts/layouts.h"

namespace {

namespace fs = std::filesystem;
using platform::files::BaseDir;
using platform::files::Files;
using ui::screens::intro::IntroScreen;

class IntroScreenTest : public support::GameTest {
protected:
    // The resource root moves only after the skin index and the layouts are loaded, so those steps
    // still run against the shipped root. From then on a lookup under resources finds only what a
    // test has written to root_.
    void SetUp() override {
        GameTest::SetUp();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        game::HudManager::getInstance();
        ui::screens::intro::registerScreens();
        shipped_ = Files::getInstance().root(BaseDir::resources);
        // The process id keeps test processes that run side by side out of each other's folder.
        // Process ids are reused, so anything left under the same name is removed first.
        root_ = fs::temp_directory_path() / ("intro_screen_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Files::getInstance().setRoot(BaseDir::resources, root_);
    }
    // The Files singleton outlives the fixture, so it gets the shipped root back before the
    // temporary folder disappears.
    void TearDown() override {
        Files::getInstance().setRoot(BaseDir::resources, shipped_);
        fs::remove_all(root_);
        GameTest::TearDown();
    }
    // The intro file: one round of 2 s without instructions.
    void writeScript() {
        // The path comes from the game's own function with the current kestrune setting, so the
        // script lands where that function points and not at a path copied into the test.
        const auto path = root_ / game::fight::introScriptPath(kestrune::enabled());
        fs::create_directories(path.parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before a screen is pushed.
        std::ofstream(path) << Value{{"player1Health", 50},
                                     {"player2Health", 40},
                                     {"visualized", {{{"time", 2000}, {"visualization", Value::array()}}}}}
                                   .dump();
    }
    static void addScreen(const std::string& path, bool standIn = false) {
        auto factory = [](const Value&, const ui::common::ScreenCallbacks&) {
            return ui::common::screenhelper::createNewScreen();
        };
        auto& registry = ui::common::ScreenRegistry::getInstance();
        if (standIn)
            registry.addStandIn(path, factory);
        else
            registry.add(path, factory);
    }
    // Empty when the board has no base screen, so callers assert on it before they dereference it.
    static std::optional<ui::common::BoardEntry> base() {
        return ui::common::NavControllerV3::getInstance().getCurrentBaseScreen();
    }

    fs::path shipped_;
    fs::path root_;
};

// The four cases vary whether a script exists and how the map path is registered. A playedFor of 0
// means the intro may already have left at the first check, so the checks on the running fight are
// skipped.
TEST_F(IntroScreenTest, PlaysTheIntroFightThenOpensTheMapOrTheHomeScreen) {
    struct Case {
        const char* what;
        bool script;
        enum { none, standIn, real } map;
        std::string opened;
        double playedFor;  // how long the intro stays before the next screen
    };
    const std::string home = game::states::homeScreen();
    const Case cases[] = {
        {"the fight leads to the map", true, Case::real, ui::screens::intro::mapScreenPath, 2000},
        {"without a map the home screen", true, Case::none, home, 2000},
        {"a stand-in is no map", true, Case::standIn, home, 2000},
        {"without the intro file at once", false, Case::real, ui::screens::intro::mapScreenPath, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::common::NavControllerV3::resetForTests();
        // The reset also drops what SetUp registered, so the intro must be registered again. For
        // Case::none the map path then stays unknown.
        ui::common::ScreenRegistry::resetForTests();
        ui::screens::intro::registerScreens();
        addScreen(home);
        if (c.map != Case::none) addScreen(ui::screens::intro::mapScreenPath, c.map == Case::standIn);
        // Removes the script that an earlier case wrote; otherwise the case without a script would
        // still find one.
        fs::remove_all(root_);
        if (c.script) writeScript();
        // A null value clears the flag set by the case before, so finding true below proves that
        // this run set it.
        game::ClientStateStore::getInstance().set("wasIntroShown", Value());
        support::LogRecorder log;

        ui::common::NavControllerV3::getInstance().pushScreen(ui::screens::intro::screenPath);
        auto& runtime = platform::runtime::Runtime::getInstance();
        // Two fades let one screen go and the next come, and the extra 20 ms carry the clock past
        // the last step.
        runtime.advance(2 * ui::common::ScreenBoard::fadeMs + 20);
        EXPECT_EQ(game::ClientStateStore::getInstance().get("wasIntroShown"), true);
        if (c.playedFor > 0) {
            ASSERT_TRUE(base());
            EXPECT_EQ(base()->name, ui::screens::intro::screenPath);
            const auto intro = std::dynamic_pointer_cast<IntroScreen>(base()->instance);
            ASSERT_TRUE(intro && intro->fight());
            EXPECT_TRUE(intro->fight()->fight()->isPlaying());
        }
        // Comparing two booleans checks both directions: the warning must appear without a script
        // and must stay away with one.
        EXPECT_EQ(log.has("Intro fight script missing"), !c.script) << log.take();
        // The fight's hud fade, its round and the way to the next screen.
        runtime.advance(c.playedFor + 3000);
        ASSERT_TRUE(base());
        EXPECT_EQ(base()->name, c.opened);
        EXPECT_EQ(base()->params, Value::object());
    }
}

// Children later in the list are taken to stand in front, so a card must have a smaller index than
// either health bar.
TEST_F(IntroScreenTest, EachPlayersHealthStandsInFrontOfTheCardRowMovedOverIt) {
    addScreen(game::states::homeScreen());
    writeScript();
    ui::common::NavControllerV3::getInstance().pushScreen(ui::screens::intro::screenPath);
    platform::runtime::Runtime::getInstance().advance(2 * ui::common::ScreenBoard::fadeMs + 20);
    ASSERT_TRUE(base());
    const auto intro = std::dynamic_pointer_cast<IntroScreen>(base()->instance);
    ASSERT_TRUE(intro && intro->fight());
    auto& board = intro->fight()->fight()->board();
    const auto view = intro->fight()->fight()->getViewObject();
    ASSERT_TRUE(view);
    const auto& children = view->children();
    // An object that is not a direct child gives children.size(): with 10 children the answer is
    // 10.
    const auto place = [&children](const std::shared_ptr<platform::display::DisplayObject>& child) {
        return std::find(children.begin(), children.end(), child) - children.begin();
    };
    for (const auto& bar : board.healthBars) {
        ASSERT_TRUE(bar && bar->getViewObject());
        const auto barPlace = place(bar->getViewObject());
        // Rules out that "not found" index for the bar. A card missing from the list would then
        // also fail the comparison below, as its index would be the larger one.
        ASSERT_LT(barPlace, static_cast<std::ptrdiff_t>(children.size()));
        for (const auto& row : board.slots)
            for (const auto& slot : row)
                if (const auto card = slot.view.lock()) {
                    // Reached only for slots whose weak view still locks, so an empty slot is
                    // passed over.
                    EXPECT_LT(place(card), barPlace);
                }
    }
}

}  // namespace
