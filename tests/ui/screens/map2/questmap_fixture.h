// A fixture for the quest maps: the quest manager's fixture with the stage, layouts, skin and
// HUD, a region "map1" of 4 × 4 tiles (4096 data units a side) playing q1, q2, q3, an event
// region "ev1" playing q4, and the map screens registered. A test-only screen stands at the quest
// screen's path and records the params it is opened with.
#pragma once

#include <string>
#include <vector>

#include "game/hudmanager.h"
#include "game/quest_fixture.h"
#include "pellux-ui-lib/common/table_metrics.h"
#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/runtime/runtime.h"
#include "support/audio.h"
#include "support/fixture.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/common/screenboard.h"
#include "ui/common/screenregistry.h"
#include "ui/layouts/layouts.h"
#include "ui/screens/eventmaps/eventmap_screen.h"
#include "ui/screens/map2/map2_screen.h"

namespace questmap_tests {

using platform::runtime::Runtime;

// Fixed wall clock time in seconds. Portal windows are written relative to it, so being open or
// over does not depend on when the tests run.
constexpr long long now = 1700000000;

class QuestMapTest : public quest_tests::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // The clock is set before the model and the screens exist, so timing is judged against
        // this moment from the start.
        Runtime::getInstance().setVirtualWallClock(now);
        // Gives every test a fresh stage before the HUD and the screens are set up.
        platform::display::Stage::resetForTests();
        support::installSkinImageIndex();
        ui::layouts::loadLayouts();
        pellux::common::testing::installTableMetrics();
        support::startAudioEngine();
        game::HudManager::getInstance();
        loadModel(mapModel());
        ui::screens::map2::registerScreen();
        ui::screens::eventmaps::registerScreen();
        // The factory captures the fixture to record params in it, so it may only be called while
        // the fixture is alive.
        ui::common::ScreenRegistry::getInstance().add(
            ui::screens::map2::questScreenPath, [this](const Value& params, const ui::common::ScreenCallbacks&) {
                questScreenParams.push_back(params);
                return ui::common::screenhelper::createNewScreen();
            });
        // Both features are unlocked by default; a test that needs one locked calls unlock() again
        // before it opens its screen.
        unlock({{"map_scrolling", true}, {"eventmap", true}});
    }

    // Sixteen tiles of 256 units make a map 1024 units a side, a quarter of the 4096 data units
    // given as its size.
    static Value tiles() {
        Value list = Value::array();
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) list.push_back({{"x", column}, {"y", row}, {"img", "tile.png"}});
        return list;
    }
    // Takes the position in data units, so 600 here appears as 150 on the map.
    static Value entry(const char* quest, double x, double y) {
        return {{"quest", quest}, {"position", {{"x", x}, {"y", y}}}, {"buttonBorderImg", "b.png"}, {"buttonFillImg", "f.png"}};
    }
    // One portal to "ev1" at (3400, 700), open around now.
    static Value portal(const Value& fields = Value::object()) {
        Value record = {{"map", "ev1"},
                        {"position", {{"x", 3400}, {"y", 700}}},
                        {"enabled", true},
                        {"portalAnimation", "swirl"},
                        {"timing", {{"from", now - 60}, {"to", now + 60}}}};
        // Overrides work on top-level keys only. A null removes the key, and another value
        // replaces the old one whole, so a timing with just "from" also loses the default "to".
        for (const auto& [key, value] : fields.items()) {
            if (value.is_null())
                record.erase(key);
            else
                record[key] = value;
        }
        return record;
    }
    // Each call gives a newer version, so that it replaces the model loaded before.
    static Value mapModel(const Value& portals = Value::array({portal()})) {
        // Shared by all tests of the process and never reset, so a model made later always has the
        // higher version.
        static int version = 1;
        Value model = questModel();
        model["version"] = ++version;
        // Added to the quests of the base model so that the entry in region "ev1" refers to a
        // quest that exists.
        model["quests"].push_back({{"id", "q4"}, {"cid", "Quest E-1"}});
        // An animation without pictures is enough, since the default portal only needs its name to
        // be found.
        model["animations"] = {{{"id", "swirl"}, {"duration", 1000}, {"images", Value::array()},
                                {"tweens", Value::array()}, {"finish", Value::array()}}};
        model["lockedFeatureMessages"] = {{"portal", {{"title", "Not yet"}, {"text", "Event maps open later"}}}};
        const Value size = {{"width", 4096}, {"height", 4096}};
        // Portals and screens name a region by its cid, not by its id. The last two entries of
        // "map1" are there on purpose: one names an unknown quest, the other names none.
        model["questRegion2"] = {
            {{"id", "r1"}, {"cid", "map1"}, {"tiles", tiles()}, {"mapSize", size}, {"tileSize", 256},
             {"quests", {entry("q1", 600, 700), entry("q2", 1500, 1300), entry("q3", 2500, 3000),
                         {{"quest", "ghost"}, {"position", {{"x", 10}, {"y", 10}}}}, {{"position", {{"x", 20}, {"y", 20}}}}}},
             {"portals", portals}},
            {{"id", "r2"}, {"cid", "ev1"}, {"tiles", tiles()}, {"mapSize", size}, {"tileSize", 256},
             {"quests", {entry("q4", 2000, 2000)}}}};
        return model;
    }

    // Sends a complete user message, so a test passes every feature it relies on and not just the
    // one it changes.
    void unlock(const Value& features) {
        receive({{{"_type", "user"}, {"id", "42"}, {"level", 1}, {"unlockedFeatures", features}}});
    }
    // Reports the given quests as completed once, in the way the server would. An empty list sends
    // a status without quests.
    void complete(const std::vector<std::string>& ids) {
        Value list = Value::object();
        for (const auto& id : ids) list[id] = {{"completedOnce", true}};
        receiveStatus({{"quests", list}});
    }

    static void advance(double ms) { Runtime::getInstance().advance(ms); }
    // Covers the fade out of one screen and the fade in of the next, with 20 ms to spare.
    static void settle() { advance(2 * ui::common::ScreenBoard::fadeMs + 20); }
    static platform::display::GroupPtr stage() {
        return std::static_pointer_cast<platform::display::Group>(
            platform::display::Stage::getInstance().root().shared_from_this());
    }
    // A screen made directly, entered on the stage, with its placement pass run.
    template <typename Screen>
    static std::shared_ptr<Screen> open(const std::shared_ptr<Screen>& screen) {
        // The screen goes on the stage before it is entered. The 100 ms then run its placement and
        // also count towards any delay the screen starts on entering.
        stage()->insert(screen);
        screen->enter();
        advance(100);
        return screen;
    }
    template <typename Screen>
    static std::shared_ptr<Screen> shown() {
        // Null when there is no current screen or when it is of another type, so a test can assert
        // on the type and the presence at once.
        const auto entry = ui::common::NavControllerV3::getInstance().getCurrentScreen();
        return entry ? std::dynamic_pointer_cast<Screen>(entry->instance) : nullptr;
    }
    // Sends both phases of a touch straight to the object, whereas calling a button's callback
    // would skip its touch handling.
    static void tap(const platform::display::ObjectPtr& object) {
        ASSERT_TRUE(object);
        for (auto phase : {platform::display::TouchPhase::began, platform::display::TouchPhase::ended}) {
            platform::display::TouchEvent event;
            event.phase = phase;
            object->dispatchTouch(event);
        }
    }

    // Grows by one entry each time the quest screen is created, in order, and is not cleared
    // within a test.
    std::vector<Value> questScreenParams;
};

}  // namespace questmap_tests
