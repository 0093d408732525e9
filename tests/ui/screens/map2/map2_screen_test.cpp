/*
 * Exercises the quest map from button placement to navigation, portals and friends' pictures, on
 * the small two-region model that the fixture loads. Some tests make a screen directly with
 * open(), which suits checks on a single map; others push it through the navigation controller,
 * because leaving and coming back need the history. Game state reaches a map as server messages,
 * either before it opens or while it shows, and the tests then advance virtual time until the
 * placement and the glide are done. Positions in the model are in data units and appear on the map
 * divided by four.
 */
#include "ui/screens/map2/map2_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/facebookmanager.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "qvlib/facebook/graph/facebook.h"
#include "server/remoteassetmanager.h"
#include "support/log_recorder.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/screens/map2/questmap_fixture.h"
#include "util/gfxutil.h"

namespace ui::screens::map2 {
namespace {

using questmap_tests::now;

class Map2ScreenTest : public questmap_tests::QuestMapTest {
protected:
    // Calls the button's callback with its own options, without any touch. A failed assertion
    // returns only from this helper, and the calling test carries on.
    static void press(const std::shared_ptr<widgets::DefaultButton>& button) {
        ASSERT_TRUE(button);
        button->button()->getCallback()(*button->button()->initOptions);
    }
    // The window's centre in map units.
    static std::pair<double, double> centre(const QuestMapScreen& screen) {
        // The layer's offset is turned back into the map point that lies at its parent's origin:
        // an x of -300.5 at scale 1.25 gives 240.4.
        const auto& layer = *screen.map()->mapLayer();
        return {-layer.x / layer.xScale, -layer.y / layer.yScale};
    }
};

// Completed quests keep their button and the next one in order gains one, so with q1 done there
// are buttons for q1 and q2 but not q3.
TEST_F(Map2ScreenTest, ButtonsStandOnThePlayableQuestsNumberedInRegionOrder) {
    support::LogRecorder log;
    struct Case {
        std::vector<std::string> completed;
        std::set<std::string> withButton;
    };
    const std::vector<Case> cases = {
        {{}, {"q1"}},
        {{"q1"}, {"q1", "q2"}},
        {{"q1", "q2"}, {"q1", "q2", "q3"}},
    };
    // The model's positions divided by four, as 4096 data units span 1024 map units: q2 at (1500,
    // 1300) stands at (375, 325).
    const std::map<std::string, std::pair<int, std::pair<double, double>>> numbers = {
        {"q1", {1, {150, 175}}}, {"q2", {2, {375, 325}}}, {"q3", {3, {625, 750}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withButton.size());
        complete(c.completed);
        const auto screen = open(Map2Screen::create(Value::object()));
        EXPECT_EQ(screen->questButtonCount(), c.withButton.size());
        for (const auto& [quest, expected] : numbers) {
            const auto button = screen->questButton(quest);
            // Checks presence and absence in one comparison; the quests that rightly have no
            // button are then skipped.
            ASSERT_EQ(button != nullptr, c.withButton.count(quest) == 1) << quest;
            if (!button) continue;
            // The number comes from the order in the region and not from the quest id, and the
            // event, help and tutorial ids all share it.
            const std::string id = "button_map_quest_" + std::to_string(expected.first);
            const Value& data = button->button()->initOptions->data;
            EXPECT_EQ(data.value("eventid", ""), id);
            EXPECT_EQ(data.value("helpId", ""), id);
            EXPECT_EQ(data.value("tutorialId", ""), id);
            EXPECT_EQ(button->label()->initOptions->data.value("txt", ""), std::to_string(expected.first));
            const auto view = button->getViewObject();
            EXPECT_EQ(view->x, expected.second.first);
            EXPECT_EQ(view->y, expected.second.second);
        }
        // Takes the screen off the stage, so the next case opens its own map without this one
        // below it.
        screen->exit();
        screen->removeSelf();
    }
    // The region lists a quest "ghost" that the model does not define. It is logged and adds
    // nothing to the button counts checked above.
    EXPECT_TRUE(log.has("names no known quest"));
}

// With nothing completed q1 is the current quest, and completing it makes q2 current while the map
// is open. The button, the marker and the map's centre must all follow.
TEST_F(Map2ScreenTest, AStatusUpdateAddsTheNewButtonAndMovesTheMarkerToTheNewCurrentQuest) {
    const auto screen = open(Map2Screen::create(Value::object()));
    EXPECT_EQ(screen->marker()->x, 150);
    EXPECT_EQ(screen->marker()->y, 175);
    complete({"q1"});
    // Gives the marker and the map time to finish gliding before their end positions are compared
    // exactly.
    advance(1100);
    EXPECT_TRUE(screen->questButton("q2"));
    EXPECT_EQ(screen->marker()->x, 375);
    EXPECT_EQ(screen->marker()->y, 325);
    const auto [x, y] = centre(*screen);
    EXPECT_DOUBLE_EQ(x, 375);
    EXPECT_DOUBLE_EQ(y, 325);
    screen->exit();
}

TEST_F(Map2ScreenTest, TheMarkerTurnsOnceEveryTurnTimeInStepsOfAPixelAtItsCorners) {
    // Between two steps nothing changes; each step moves the corners by about a pixel on the
    // output; the turn keeps its speed, and comes round to the start after a whole turn.
    const auto screen = open(Map2Screen::create(Value::object()));
    const auto& marker = *screen->marker();
    // Multiplies the marker's scale within the content by the scale from content to output pixels,
    // so the arc below is measured in real pixels.
    const double pixelsPerUnit = platform::display::Stage::getInstance().contentToPixels().meanScale() *
                                 marker.contentTransform().meanScale();
    // Half the diagonal is the radius on which the corners travel.
    const double corner = std::hypot(marker.width(), marker.height()) / 2 * pixelsPerUnit;
    // With a smaller radius, one pixel would be a turn of more than 5.7 degrees and the step
    // checks would say little.
    ASSERT_GT(corner, 10);
    int changes = 0;
    double last = marker.rotation;
    // Samples every 5 ms, finer than a frame, so that single steps can be told apart.
    for (double t = 0; t < QuestMapScreen::markerTurnMs / 4; t += 5) {
        advance(5);
        if (marker.rotation == last) continue;
        ++changes;
        // Arc length is the angle in radians times the radius: at a radius of 50 pixels, a step of
        // 1.146 degrees moves a corner by one pixel.
        const double arc = (marker.rotation - last) * M_PI / 180 * corner;
        EXPECT_GT(arc, 0.9) << "at " << t << " ms";
        EXPECT_LT(arc, 1.1) << "at " << t << " ms";
        last = marker.rotation;
    }
    // The tolerance is one and a half steps, since the next step may still be due when the quarter
    // ends. At a radius of 50 pixels that is about 1.7 degrees.
    EXPECT_NEAR(last, 90, 360 / (2 * M_PI * corner) * 1.5) << "a quarter turn in a quarter of the time";
    // A quarter turn at one step per 16 ms frame would reach this count; stepping by pixels must
    // stay below it.
    EXPECT_LT(changes, QuestMapScreen::markerTurnMs / 4 / 16) << "fewer steps than frames";
    // Completes the full turn, after which the angle must have wrapped to near 0 and not stand
    // near 360.
    advance(QuestMapScreen::markerTurnMs * 3 / 4);
    EXPECT_LT(marker.rotation, 2) << "round again";
    screen->exit();
}

// Two round trips to the quest screen: the first with nothing changed, the second with a quest
// completed while the map is away.
TEST_F(Map2ScreenTest, AQuestButtonOpensTheQuestScreenAndComingBackRestoresPositionAndZoom) {
    auto& navigation = common::NavControllerV3::getInstance();
    navigation.pushScreen(screenPath);
    settle();
    auto map = shown<Map2Screen>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(platform::input::Input::getInstance().multitouch());
    // The player zooms and scrolls somewhere else.
    map->map()->applyMemento({{"lastPosition", {{"x", -300.5}, {"y", -420.25}, {"xScale", 1.25}, {"yScale", 1.25}}}});
    // Read back from the map instead of reusing the literal, so the later comparison is with the
    // state the map really held.
    const Value memento = map->map()->getMemento();
    press(map->questButton("q1"));
    settle();
    ASSERT_EQ(questScreenParams.size(), 1u);
    // The fixture's screen at the quest path records its params, which shows that the button
    // passes on the quest id and nothing else.
    EXPECT_EQ(questScreenParams[0], (Value{{"id", "q1"}}));
    // Multitouch is on while the map shows and has to be off again once another screen has taken
    // over.
    EXPECT_FALSE(platform::input::Input::getInstance().multitouch());

    // The quest screen goes back.
    navigation.popScreen();
    settle();
    // Fetched again, because coming back may show a new instance and the old pointer would say
    // nothing about it.
    map = shown<Map2Screen>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->map()->getMemento(), memento);

    // The current quest changes while the quest screen shows: the map opens on the old one and
    // glides to the new one, whose button is there from the first placement on.
    press(map->questButton("q1"));
    settle();
    // Arrives while the quest screen covers the map, so the change can only show after the return.
    complete({"q1"});
    navigation.popScreen();
    settle();
    map = shown<Map2Screen>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->questButton("q2"));
    advance(1100);
    const auto [x, y] = centre(*map);
    EXPECT_DOUBLE_EQ(x, 375);
    EXPECT_DOUBLE_EQ(y, 325);
}

// Whatever was opened before, the back key on the map must end at home and not at a quest screen
// further down.
TEST_F(Map2ScreenTest, TheBackKeyLeavesForHomePastTheQuestThePlayerCameFrom) {
    constexpr const char* home = "ui.screens.landingpage.landingpage_screen";
    common::ScreenRegistry::getInstance().add(
        home, [](const Value&, const common::ScreenCallbacks&) { return common::screenhelper::createNewScreen(); });
    auto& navigation = common::NavControllerV3::getInstance();
    const auto top = [&] { return navigation.history().back().name; };
    struct Case {
        const char* name;
        bool fromHome;
        bool playedAQuest;
    };
    for (const Case c : {Case{"home, map", true, false}, Case{"home, map, an ended quest, map", true, true},
                         Case{"a quest without home below", false, true}}) {
        SCOPED_TRACE(c.name);
        navigation.reset();
        // In the last case home is never pushed, so the back key cannot find it in the history and
        // still has to open it.
        if (c.fromHome) navigation.pushScreen(home);
        navigation.pushScreen(screenPath);
        settle();
        if (c.playedAQuest) {
            press(shown<Map2Screen>()->questButton("q1"));
            settle();
            // The screens pushed are now home, map, quest, map, or the same without home. Going
            // back a single step would land on the quest that has just ended.
            navigation.pushScreen(screenPath, Value::object());  // the ended quest leaves for the map
            settle();
        }
        ASSERT_TRUE(shown<Map2Screen>());
        common::BackButtonManager::getInstance().onBackKey();
        settle();
        // The history and the screen on the board are checked separately, as both have to agree on
        // home.
        EXPECT_EQ(top(), home);
        EXPECT_EQ(navigation.getCurrentBaseScreen()->name, home);
    }
}

// Whether a portal is shown and whether it is listed are separate answers. A portal with an
// unknown animation is listed but not drawn, and one behind the locked feature is drawn but not
// listed.
TEST_F(Map2ScreenTest, PortalsShowAndCountByTheirTimingStateAndTheEventMapFeature) {
    support::LogRecorder log;
    struct Case {
        const char* name;
        Value fields;
        bool unlocked;
        bool shown;
        // Expected both for the enabled portal list and for the result of moveMap().
        bool listed;
    };
    const std::vector<Case> cases = {
        {"open now", Value::object(), true, true, true},
        {"without timing", {{"timing", nullptr}}, true, true, true},
        {"only a start, passed", {{"timing", {{"from", now - 1}}}}, true, true, true},
        {"not yet open", {{"timing", {{"from", now + 10}, {"to", now + 60}}}}, true, false, false},
        {"over", {{"timing", {{"from", now - 60}, {"to", now - 1}}}}, true, false, false},
        {"disabled", {{"enabled", false}}, true, false, false},
        {"without animation", {{"portalAnimation", nullptr}}, true, false, false},
        {"animation unknown", {{"portalAnimation", "nope"}}, true, false, true},
        {"to an unknown region", {{"map", "nowhere"}}, true, false, true},
        {"event maps locked", Value::object(), false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each mapModel() call raises the version, so every case replaces the model of the case
        // before.
        loadModel(mapModel(Value::array({portal(c.fields)})));
        unlock({{"map_scrolling", true}, {"eventmap", c.unlocked}});
        const auto screen = open(Map2Screen::create(Value::object()));
        EXPECT_EQ(screen->portals().size(), c.shown ? 1u : 0u);
        EXPECT_EQ(screen->getEnabledPortalList().size(), c.listed ? 1u : 0u);
        // Asks for the region named by the case, or "ev1" by default; the answer matches the list
        // even for the region that does not exist.
        EXPECT_EQ(screen->moveMap(c.fields.value("map", "ev1")), c.listed);
        screen->exit();
        screen->removeSelf();
    }
    // The recorder spans the whole loop, so these warnings may come from any of the cases.
    EXPECT_TRUE(log.has("unknown region"));
    EXPECT_TRUE(log.has("names an animation the game data lacks"));
}

// The same portal is tried twice: on a directly opened map with the feature locked, then through
// navigation with it unlocked, because the event map opens as a screen of its own.
TEST_F(Map2ScreenTest, APortalOpensTheEventMapOrWhileLockedOneNotAvailablePopup) {
    unlock({{"map_scrolling", true}, {"eventmap", false}});
    const auto locked = open(Map2Screen::create(Value::object()));
    ASSERT_EQ(locked->portals().size(), 1u);
    const auto lockedTap = locked->portals()[0].tapArea;
    EXPECT_EQ(lockedTap->getViewObject()->alpha, Map2Screen::portalTapAlpha);
    EXPECT_EQ(lockedTap->button()->initOptions->data.value("tutorialId", ""), "map_portal_ev1")
        << "the tutorial and input scripts find the portal by its region";
    press(lockedTap);
    const auto first = locked->notAvailablePopup();
    ASSERT_TRUE(first);
    EXPECT_NE(first->shownText().find("Event maps open later"), std::string::npos);
    // A second tap replaces the popup.
    press(lockedTap);
    ASSERT_TRUE(locked->notAvailablePopup());
    // The test still holds the first popup, so its address cannot be reused and a different
    // pointer really means a new popup.
    EXPECT_NE(locked->notAvailablePopup(), first);
    const auto firstView = first->getViewObject();
    // The replaced popup may have no view left, or one without a parent; either way it is off the
    // screen.
    EXPECT_FALSE(firstView && firstView->parent());
    EXPECT_TRUE(questScreenParams.empty());
    locked->exit();
    locked->removeSelf();

    unlock({{"map_scrolling", true}, {"eventmap", true}});
    auto& navigation = common::NavControllerV3::getInstance();
    navigation.pushScreen(screenPath);
    settle();
    const auto map = shown<Map2Screen>();
    ASSERT_TRUE(map);
    press(map->portals()[0].tapArea);
    settle();
    const auto eventMap = shown<eventmaps::EventmapScreen>();
    ASSERT_TRUE(eventMap);
    EXPECT_EQ(eventMap->getRegionId(), "ev1");
    EXPECT_TRUE(eventMap->questButton("q4"));
}

// Locking scrolling stops the player's finger only. Glides started by the opening parameter or by
// moveMap() must still work.
TEST_F(Map2ScreenTest, MoveMapGlidesToAnActivePortalOrAQuestByItsCidAlsoWhileTheFingerCannotScroll) {
    unlock({{"map_scrolling", false}, {"eventmap", true}});
    // The parameter is taken up only some time after entering, so the map has not begun to move
    // when the drag is tried.
    const auto screen = open(Map2Screen::create({{"moveMap", "ev1"}}));
    const Value start = screen->map()->getMemento();
    util::pinchzoomhandler::GestureData drag;
    drag.dx = 40;
    screen->map()->onGesture(util::pinchzoomhandler::Gesture::dragged, drag);
    EXPECT_EQ(screen->map()->getMemento(), start);
    // The parameter's glide starts 500 ms after entering.
    advance(400 + 1100);
    // The portal at (850, 175), with the window's centre kept inside the map.
    const double halfWidth = util::gfxutil::getRealScreenWidth() / 2;
    // The HUD covers part of the height, so the window over the map is shorter than the screen by
    // that amount.
    const double halfHeight = (util::gfxutil::getRealScreenHeight() - QuestMapScreen::hudHeight) / 2;
    auto [x, y] = centre(*screen);
    // A window centre nearer to an edge than half the window would show space outside the map.
    // With a half width of 240, for example, 850 would be held at 784.
    EXPECT_DOUBLE_EQ(x, std::clamp(850.0, halfWidth, 1024 - halfWidth));
    EXPECT_DOUBLE_EQ(y, std::clamp(175.0, halfHeight, 1024 - halfHeight));
    // Quests are addressed by their cid here; this one leads to the position of q2.
    EXPECT_TRUE(screen->moveMap("Quest 1-2"));
    advance(1100);
    std::tie(x, y) = centre(*screen);
    EXPECT_DOUBLE_EQ(x, 375);
    EXPECT_DOUBLE_EQ(y, 325);
    EXPECT_FALSE(screen->moveMap("nothing"));
    // Through the method table an unknown target gives a null value, where the direct call gives
    // false.
    EXPECT_EQ(screen->methods.at("moveMap")(Value("nothing")), Value());
    EXPECT_EQ(screen->methods.at("getEnabledPortalList")(Value()), Value::array({"ev1"}));
    screen->exit();
}

// A friend needs an fbId to get a picture, and the id must pass as a cache name before anything is
// loaded. The later part checks that marks are moved and not rebuilt when buttons appear.
TEST_F(Map2ScreenTest, FriendsPicturesStayOnePerQuestAndTheirIdsOnlyReachTheCacheThroughItsNames) {
    server::registerRemoteImageLoaders();
    qvlib::facebook::graph::Facebook::getInstance().setScript(qvlib::facebook::graph::Facebook::Script{"token"});
    game::FacebookManager::getInstance().login();
    advance(10);
    ASSERT_TRUE(game::FacebookManager::getInstance().isLoggedIn());
    // The friend at q2 has no fbId and so gets no mark. The id at q3 contains path parts and must
    // not become a file name or part of a request.
    receive({{{"_type", "facebook_friend_queststatus"},
              {"friends",
               {{"q1", {{"fbId", "f1"}, {"id", "u1"}}},
                {"q2", {{"id", "u2"}}},
                {"q3", {{"fbId", "../../escape"}, {"id", "u3"}}}}}}});
    support::LogRecorder log;
    const auto screen = open(Map2Screen::create(Value::object()));
    // A reference to the screen's own map, so the checks after the status update see the new state
    // without asking again.
    const auto& marks = screen->friendMarks();
    ASSERT_EQ(marks.size(), 2u);
    // rfind with position 0 succeeds only at the very start, which makes this a test for the
    // prefix.
    EXPECT_EQ(marks.at("q1").source.rfind("fbimg://f1|", 0), 0u);
    EXPECT_EQ(marks.at("q1").picture->x, 150 + 32);
    // q3 has no button yet: its friend stands 24 units right of it.
    EXPECT_EQ(marks.at("q3").picture->x, 625 + 24);
    EXPECT_EQ(marks.at("q3").frame->x, 625 + 24);
    EXPECT_TRUE(log.has("not a safe cache name"));
    // The safe id's picture is fetched; the other never reaches the network or the disk.
    settle();
    int pictures = 0;
    for (const auto& recorded : transport_->requests()) {
        // Adds 1 for each matching request, so a second fetch of the same picture would be noticed
        // as well.
        pictures += recorded.request.url.find("/f1/picture") != std::string::npos;
        EXPECT_EQ(recorded.request.url.find("escape"), std::string::npos) << recorded.request.url;
    }
    EXPECT_EQ(pictures, 1);

    // Friends' marks and quest buttons share this parent, so its child count shows whether marks
    // were added twice.
    const auto* items = screen->questButton("q1")->getViewObject()->parent();
    const std::size_t before = items->numChildren();
    const auto picture = marks.at("q1").picture;
    complete({"q1", "q2"});
    advance(1100);
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks.at("q1").picture, picture);
    // q3 now has a button: the same marks move beside it; only the two buttons were added.
    EXPECT_EQ(marks.at("q3").picture->x, 625 + 32);
    // Completing q1 and q2 adds the buttons of q2 and q3. More children than that would mean
    // duplicated marks or leftovers.
    EXPECT_EQ(items->numChildren(), before + 2);
    screen->exit();
}

// Incomplete map data must lead to a warning and a map that still opens, first without tiles and
// then without the region itself.
TEST_F(Map2ScreenTest, TheMapOpensWithoutTilesOrRegionAndThePromotionAliasOpensIt) {
    support::LogRecorder log;
    Value model = mapModel();
    model["questRegion2"][0].erase("tiles");
    loadModel(model);
    const auto screen = open(Map2Screen::create(Value::object()));
    EXPECT_TRUE(screen->questButton("q1"));
    EXPECT_TRUE(log.has("has no tiles"));
    screen->exit();

    model["questRegion2"].erase(0);
    // The same copy of the model is changed again, so its version has to be raised by hand for it
    // to replace the one loaded above.
    model["version"] = model["version"].get<int>() + 1;
    loadModel(model);
    const auto empty = open(Map2Screen::create(Value::object()));
    EXPECT_EQ(empty->questButtonCount(), 0u);
    EXPECT_TRUE(log.has("there is no quest region map1"));
    empty->exit();

    // The cast shows that the alias creates the real map and not merely some registered screen.
    EXPECT_TRUE(std::dynamic_pointer_cast<Map2Screen>(
        common::ScreenRegistry::getInstance().create(promotionAlias, Value::object(), {})));
}

}  // namespace
}  // namespace ui::screens::map2
