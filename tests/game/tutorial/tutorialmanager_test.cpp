/*
 * Feeds hand-written tutorial definitions to TutorialManagerV3 and checks which steps are shown,
 * how they end and which buttons react meanwhile. A recording presenter logs each step's id and
 * keeps the callback that a test then calls as the player's tap. The fixture's screens answer
 * getters with text that names the screen, so a value can be traced to where it came from.
 * Progress lies in the ClientStateStore under progressKey and decides which step comes next. The
 * step tests open a screen, set the tutorial and then call process().
 */
#include "game/tutorial/tutorialmanagerv3.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../player_backend.h"
#include "game/clientstatestore.h"
#include "game/hudmanager.h"
#include "game/tutorial/tutorialgetters.h"
#include "game/tutorial/tutorialstate.h"
#include "game/usermanager.h"
#include "pellux-ui-lib/widgets/button.h"
#include "pellux-ui-lib/widgets/uievents.h"
#include "support/log_recorder.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/layouts/layouts.h"

namespace {

using game::tutorial::Step;
using game::tutorial::TutorialGetters;
using game::tutorial::TutorialManagerV3;
namespace screens = game::tutorial::screens;

constexpr const char* landingScreen = "ui.screens.landingpage.landingpage_screen";

// Records what the manager asks to show; `ended` is the player's tap or the arrow's loss.
struct RecordingPresenter : TutorialManagerV3::Presenter {
    // Ids in the order of the show() calls. hide() removes nothing, so a step shown twice stands
    // here twice.
    std::vector<std::string> shown;
    int hidden = 0;
    // Belongs to the step shown last, as each show() overwrites it. It is empty until the first
    // show(), and calling it then would throw.
    std::function<void()> ended;
    void show(const Step& step, std::function<void()> onEnded) override {
        shown.push_back(step.id);
        ended = std::move(onEnded);
    }
    void hide() override { ++hidden; }
};

class TutorialTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        ui::layouts::loadLayouts();
        game::HudManager::getInstance();
        presenter_ = std::make_shared<RecordingPresenter>();
        TutorialManagerV3::setPresenter(presenter_);
        // Screens that answer every getter method with "<method>@<screen>".
        for (const char* path : {landingScreen, screens::quest, screens::bossResult, screens::questMap,
                                 screens::eventMap, screens::deck}) {
            // The factory runs after this loop is over, so path is captured by value; a reference
            // to the loop variable would dangle.
            ui::common::ScreenRegistry::getInstance().add(path, [path](const Value&, const ui::common::ScreenCallbacks&) {
                auto screen = ui::common::screenhelper::createNewScreen();
                for (const char* method : {"getActiveQuestCid", "getActiveQuestStatus", "isBossFightActive",
                                           "needsStaminaPotion", "getQuestClicks", "isRewardCardDisplayed",
                                           "getEnabledPortalList", "getRegionId", "getEnhanceSlot", "getSacrificeStack",
                                           "getMaxManaOnSacrificeStack", "getEvolveSlotLeft", "getEvolveSlotRight"}) {
                    // A getter that calls the wrong method or asks the wrong screen yields a
                    // different text, so one comparison catches both mistakes.
                    const std::string answer = std::string(method) + "@" + path;
                    screen->methods[method] = [answer](const Value&) { return Value(answer); };
                }
                // Registered on all six screens, the deck included, so that a move sent to the
                // wrong screen would be recorded too.
                screen->methods["moveMap"] = [](const Value& value) {
                    moved().push_back(value);
                    return Value();
                };
                return screen;
            });
        }
    }

    static std::vector<Value>& moved() {
        // Static, so the values outlive a test: whoever reads the list has to clear it first.
        static std::vector<Value> values;
        return values;
    }
    static TutorialManagerV3& manager() { return TutorialManagerV3::getInstance(); }
    // Settles after the push, so that callers can rely on the new screen being the current one
    // when they read getters or process steps.
    void open(const std::string& path) {
        ui::common::NavControllerV3::getInstance().pushScreen(path);
        settle();
    }
    static Value steps(Value list) { return {{"steps", std::move(list)}}; }
    // Keys in `extra` are merged over the finished step; the condition cases add their conditions
    // this way.
    static Value welcome(Value extra = Value::object()) {
        Value step = {{"id", "welcome"}, {"context", landingScreen}, {"tapToContinue", true}, {"next", "map"}};
        step.update(extra);
        return step;
    }
    // Has neither tapToContinue nor next: it ends when the widget its arrow points to,
    // menubar_map, is pressed, and no step follows it.
    static Value mapStep() {
        return {{"id", "map"},
                {"context", landingScreen},
                {"arrow", {{"from", "statusbar_stats"}, {"to", "menubar_map"}}},
                {"enabledButtons", {"menubar_map"}}};
    }
    // An empty string means that no step is active, which lets the tests compare without checking
    // the pointer first.
    static std::string activeId() { return manager().activeStep() ? manager().activeStep()->id : std::string(); }

    // Kept by the fixture so that a test which resets the manager can give the same recorder to
    // the new one.
    std::shared_ptr<RecordingPresenter> presenter_;
};

TEST_F(TutorialTest, GettersAnswerOnlyOnTheirBaseScreen) {
    struct Case {
        const char* getter;
        const char* base;
        Value expected;
    };
    const std::string deckAnswer = std::string("@") + screens::deck;
    // Each screen here offers all the methods, so a fallback shows that the getter held back and
    // not that a method was lacking. Away from its base screens clicksInQuest gives -1 and
    // clickQuestRewardDisplayed gives false, while the other getters tried there give null.
    // currentQuest has two base screens, quest and bossResult; context works without one and names
    // the open screen.
    const Case cases[] = {
        {"currentQuest", screens::quest, std::string("getActiveQuestCid@") + screens::quest},
        {"currentQuest", screens::bossResult, std::string("getActiveQuestCid@") + screens::bossResult},
        {"currentQuest", landingScreen, Value()},
        {"currentQuestStatus", screens::quest, std::string("getActiveQuestStatus@") + screens::quest},
        {"isBossFightActive", screens::bossResult, Value()},
        {"clicksInQuest", screens::quest, std::string("getQuestClicks@") + screens::quest},
        {"clicksInQuest", landingScreen, -1},
        {"clickQuestRewardDisplayed", screens::quest, std::string("isRewardCardDisplayed@") + screens::quest},
        {"clickQuestRewardDisplayed", screens::deck, false},
        {"needsStaminaPotion", screens::quest, std::string("needsStaminaPotion@") + screens::quest},
        {"isPortalUnlockedAndActive", screens::questMap, std::string("getEnabledPortalList@") + screens::questMap},
        {"isPortalUnlockedAndActive", screens::eventMap, Value()},
        {"regionId", screens::eventMap, std::string("getRegionId@") + screens::eventMap},
        {"regionId", screens::questMap, Value()},
        {"enhanceSlot", screens::deck, "getEnhanceSlot" + deckAnswer},
        {"sacrificeStack", screens::deck, "getSacrificeStack" + deckAnswer},
        {"sacrificeStackMaxMana", screens::deck, "getMaxManaOnSacrificeStack" + deckAnswer},
        {"evolveSlotLeft", screens::deck, "getEvolveSlotLeft" + deckAnswer},
        {"evolveSlotRight", screens::deck, "getEvolveSlotRight" + deckAnswer},
        {"evolveSlotRight", screens::quest, Value()},
        {"context", screens::deck, screens::deck},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.getter) + " on " + c.base);
        // The screens pile up over the cases, so the getter has to answer for the one opened last.
        open(c.base);
        EXPECT_EQ(TutorialGetters::getInstance().get(c.getter), c.expected);
    }
}

TEST_F(TutorialTest, StateGettersUserCountAndUnknownNames) {
    auto& state = game::tutorial::TutorialState::getInstance();
    state.setState("fight_round", 3);
    state.setState("fight_result", "won");
    // Without a second argument the stored value is dropped, so fightResult must answer null and
    // no longer "won".
    state.setState("fight_result");
    EXPECT_EQ(TutorialGetters::getInstance().get("fightRound"), 3);
    EXPECT_EQ(TutorialGetters::getInstance().get("fightResult"), Value());
    game::UserManager::getInstance().updateUser(std::make_shared<Value>(Value{{"id", "42"}, {"enhanceCount", 2}}));
    EXPECT_EQ(TutorialGetters::getInstance().get("enhanceCount"), 2);

    TutorialGetters::getInstance().add("questsDone", [] { return Value(7); });
    EXPECT_EQ(TutorialGetters::getInstance().get("questsDone"), 7);
    // The recorder has to exist before the lookup, or the log line it waits for would be missed.
    support::LogRecorder log;
    // nullopt says that there is no such getter; a null Value, as fightResult gives above, says
    // that a known getter has no answer at the moment.
    EXPECT_EQ(TutorialGetters::getInstance().get("noSuchGetter"), std::nullopt);
    EXPECT_TRUE(log.has("unknown tutorial getter: noSuchGetter")) << log.take();
}

TEST_F(TutorialTest, StepsStartOnceInOrderAndNeverAfterTheyFinished) {
    struct Case {
        const char* what;
        Value definition;
        Value finished;  // the stored progress
        bool cheat;
        const char* screen;
        std::vector<std::string> shown;
    };
    // The clicksInQuest conditions are asked on the landing page, where the getter gives -1:
    // "equals 0" fails and "atMost -1" holds. In the last case the step without an id is dropped
    // and map starts directly, although no finished step led to it.
    const Case cases[] = {
        {"the first step starts once", steps({welcome(), mapStep()}), Value(), false, landingScreen, {"welcome"}},
        {"a finished step leads to its next", steps({welcome(), mapStep()}), Value::array({"welcome"}), false,
         landingScreen, {"map"}},
        {"nothing returns after the last", steps({welcome(), mapStep()}), Value::array({"welcome", "map"}), false,
         landingScreen, {}},
        {"cheat mode takes no definition", steps({welcome()}), Value(), true, landingScreen, {}},
        {"another screen is no context", steps({welcome()}), Value(), false, screens::deck, {}},
        {"a condition must hold", steps({welcome({{"conditions", {{{"getter", "clicksInQuest"}, {"equals", 0}}}}})}),
         Value(), false, landingScreen, {}},
        {"a held condition starts", steps({welcome({{"conditions", {{{"getter", "clicksInQuest"}, {"atMost", -1}}}}})}),
         Value(), false, landingScreen, {"welcome"}},
        {"an unknown getter never holds", steps({welcome({{"conditions", {{{"getter", "nope"}, {"equals", 1}}}}})}),
         Value(), false, landingScreen, {}},
        {"a step without id is left out", steps({{{"context", landingScreen}}, mapStep()}), Value(), false,
         landingScreen, {"map"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing of the previous case may stay in the manager. The presenter is set again after
        // the reset, before any step can be shown.
        TutorialManagerV3::resetForTests();
        TutorialManagerV3::setPresenter(presenter_);
        presenter_->shown.clear();
        // The stored progress is written before the definition is set, so the manager meets it as
        // a returning player's state. A null value means that nothing was finished yet.
        game::ClientStateStore::getInstance().set(TutorialManagerV3::progressKey, c.finished);
        open(c.screen);
        // Cheat mode goes first: in the cheat case the definition that follows must not be taken.
        manager().setCheatMode(c.cheat);
        manager().setTutorial(c.definition);
        manager().process();
        // The second call must add nothing. If a step started on each call, the list would read
        // welcome, welcome instead of welcome.
        manager().process();
        EXPECT_EQ(presenter_->shown, c.shown);
        // Empties the screen stack, so that the next case opens its screen as the only context.
        ui::common::NavControllerV3::getInstance().reset();
        settle();
    }
}

TEST_F(TutorialTest, ATapFinishesTheStepForTheAccountAndTheArrowTargetsPressEndsTheNext) {
    open(landingScreen);
    manager().setTutorial(steps({welcome(), mapStep()}));
    manager().process();
    ASSERT_EQ(presenter_->shown, std::vector<std::string>{"welcome"});
    // One tap does three things, checked below: welcome is stored as finished, the progress goes
    // to the backend, and the next step appears without another process().
    presenter_->ended();
    EXPECT_EQ(game::ClientStateStore::getInstance().get(TutorialManagerV3::progressKey), Value::array({"welcome"}));
    EXPECT_EQ(sent().back().path, std::string("clientstore/") + TutorialManagerV3::progressKey);
    EXPECT_EQ(presenter_->shown, (std::vector<std::string>{"welcome", "map"}));

    // A press elsewhere leaves the step; the arrow's target ends it.
    auto options = std::make_shared<pellux::widgets::WidgetOptions>();
    options->data = {{"layout", "default.center"}, {"tutorialId", "menubar_deck"}};
    auto button = pellux::widgets::Buttons::getInstance().createBtn(options);
    ASSERT_TRUE(button);
    pellux::widgets::UiEvent pressed;
    pressed.type = "pressed";
    pressed.source = button;
    pellux::widgets::UiEvents::getInstance().fire(pressed);
    EXPECT_EQ(activeId(), "map");
    // The button and the event stay the same and only the id changes, so the id alone decides
    // whether a press ends the step.
    button->setWidgetId("tutorialId", "menubar_map");
    pellux::widgets::UiEvents::getInstance().fire(pressed);
    EXPECT_EQ(activeId(), "");
    EXPECT_TRUE(manager().isStepFinished("map"));
    // A late end of a step that is over changes nothing.
    presenter_->ended();
    // `ended` is map's callback by now, and the press has already finished map. The list keeps its
    // two entries instead of gaining a second "map".
    EXPECT_EQ(game::ClientStateStore::getInstance().get(TutorialManagerV3::progressKey),
              Value::array({"welcome", "map"}));
}

TEST_F(TutorialTest, AStepWhoseContextIsLeftIsTakenDownUnfinished) {
    // Created before the first opening, so that the count at the end covers both visits to the
    // landing page.
    support::LogRecorder log;
    open(landingScreen);
    manager().setTutorial(steps({welcome()}));
    manager().process();
    ASSERT_EQ(activeId(), "welcome");
    open(screens::deck);
    EXPECT_EQ(activeId(), "");
    // Asks for at least one hide(), as the exact number of calls is no part of the rule.
    EXPECT_GE(presenter_->hidden, 1);
    EXPECT_FALSE(manager().isStepFinished("welcome"));
    // Coming back is enough to show the step again; no process() call is needed.
    open(landingScreen);
    EXPECT_EQ(activeId(), "welcome");
    // Shown again, not started again.
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& line) { return line.find("tutorial step started: welcome") != std::string::npos; }),
              1);
}

TEST_F(TutorialTest, TheEnabledCheckerLetsOnlyTheStepsButtonsReact) {
    struct Case {
        const char* what;
        Value enabledButtons;  // null: the step names none
        const char* tutorialId;
        bool enabled;
    };
    // Null and an empty list are opposites: without a list every button reacts, while with an
    // empty one none does.
    const Case cases[] = {
        {"a named button", Value::array({"menubar_map"}), "menubar_map", true},
        {"another button", Value::array({"menubar_map"}), "menubar_deck", false},
        {"a button without id", Value::array({"menubar_map"}), nullptr, false},
        {"an empty list blocks all", Value::array(), "menubar_map", false},
        {"no list blocks nothing", Value(), "menubar_deck", true},
    };
    open(landingScreen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Value step = {{"id", "only"}, {"context", landingScreen}};
        // For the null case the key is left out altogether, so the step really names no buttons.
        if (!c.enabledButtons.is_null()) step["enabledButtons"] = c.enabledButtons;
        manager().setTutorial(steps({step}));
        manager().process();
        // The id is the same in every round. That works because the step is never ended, so it
        // does not count as finished and can start again.
        ASSERT_EQ(activeId(), "only");
        Value data = {{"layout", "default.center"}};
        if (c.tutorialId) data["tutorialId"] = c.tutorialId;
        auto options = std::make_shared<pellux::widgets::WidgetOptions>();
        options->data = data;
        const auto button = pellux::widgets::Buttons::getInstance().createBtn(options);
        ASSERT_TRUE(button);
        EXPECT_EQ(pellux::widgets::Buttons::getInstance().checkEnabled(*button), c.enabled);
        // Without a step shown every button reacts.
        manager().setTutorial(Value());
        // The same button is asked twice, so a blocked one must come free as soon as the null
        // definition takes the step away.
        EXPECT_TRUE(pellux::widgets::Buttons::getInstance().checkEnabled(*button));
    }
}

TEST_F(TutorialTest, MoveMapActsOnTheQuestMapOnlyAndUnknownActionsAreLogged) {
    moved().clear();
    support::LogRecorder log;
    // Both screens offer moveMap. That the deck's list stays empty therefore shows that the action
    // checks the screen before it acts.
    for (const char* screen : {screens::questMap, screens::deck}) {
        open(screen);
        TutorialManagerV3::resetForTests();
        TutorialManagerV3::setPresenter(presenter_);
        // The step names no context, so it can start on either screen, and the path in its id
        // keeps the two rounds' steps apart.
        manager().setTutorial(steps({{{"id", std::string("move") + screen},
                                      {"actions", {{{"type", "moveMap"}, {"value", 2}}, {{"type", "explode"}}}}}}));
        manager().process();
    }
    // Two rounds, one move: the quest map receives the 2 and the deck adds nothing.
    EXPECT_EQ(moved(), std::vector<Value>{2});
    EXPECT_TRUE(log.has("unknown tutorial action")) << log.take();
}

}  // namespace
