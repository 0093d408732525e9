// The local backend's tutorial, read as the client reads it: one road of steps, each following
// the one before, from the welcome on the quest map through the first quest and the boss to the
// deck, with arrows between widgets the screens carry and conditions on getters the client has.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devbackend/metadata_model.h"
#include "game/tutorial/tutorialdefinition.h"
#include "game/tutorial/tutorialgetters.h"
#include "qvlib/value.h"
#include "support/log_recorder.h"

namespace {

using game::tutorial::Step;

std::vector<Step> modelSteps() {
    return game::tutorial::parseDefinition(Value::parse(devbackend::metadataModel("127.0.0.1:1")["tutorialv3"].dump()));
}

TEST(TutorialModelTest, TheStepsRunInOneOrderFromTheWelcomeToTheDeck) {
    support::LogRecorder log;
    const auto steps = modelSteps();
    EXPECT_TRUE(log.lines().empty()) << log.take();
    std::vector<std::string> ids;
    for (const Step& step : steps) ids.push_back(step.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"welcome", "firstQuest", "tapEnemies", "secondQuest", "bossFight", "openDeck",
                                             "deckCards"}));
    // Each step but the first waits for the one before it; only the first may start on its own.
    std::set<std::string> named;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].next, steps[i + 1].id) << steps[i].id;
        named.insert(steps[i].next);
    }
    EXPECT_TRUE(steps.back().next.empty());
    EXPECT_FALSE(named.count("welcome"));
    EXPECT_EQ(named.size(), steps.size() - 1) << "every later step is named once";
}

TEST(TutorialModelTest, EachStepEndsByATapOrByItsArrowsButtonAndAsksOnlyKnownGetters) {
    struct Expected {
        const char* id;
        const char* context;
        const char* arrowTo;  // "" for a step that ends with a tap
    };
    const Expected expected[] = {
        {"welcome", "ui.screens.map2.map2_screen", ""},
        {"firstQuest", "ui.screens.map2.map2_screen", "button_map_quest_1"},
        {"tapEnemies", "ui.screens.quest.quest_screen", ""},
        {"secondQuest", "ui.screens.map2.map2_screen", "button_map_quest_2"},
        {"bossFight", "ui.screens.quest.quest_screen", ""},
        {"openDeck", "ui.screens.map2.map2_screen", "menubar_deck"},
        {"deckCards", "ui.screens.deck.deck_screen_deckedit", ""},
    };
    const auto steps = modelSteps();
    ASSERT_EQ(steps.size(), std::size(expected));
    const auto& getters = game::tutorial::TutorialGetters::getInstance();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.id);
        EXPECT_EQ(step.id, expected[i].id);
        EXPECT_EQ(step.context, expected[i].context);
        ASSERT_TRUE(step.text);
        EXPECT_FALSE(step.text->text.empty());
        if (*expected[i].arrowTo) {
            ASSERT_TRUE(step.arrow);
            EXPECT_EQ(step.arrow->from, "statusbar_stats");
            EXPECT_EQ(step.arrow->to, expected[i].arrowTo);
            EXPECT_FALSE(step.tapToContinue);
            EXPECT_TRUE(step.allowsButton(expected[i].arrowTo));
            EXPECT_FALSE(step.allowsButton("menubar_arena")) << "only the arrow's button reacts";
        } else {
            EXPECT_FALSE(step.arrow);
            EXPECT_TRUE(step.tapToContinue);
        }
        for (const auto& condition : step.conditions) {
            EXPECT_TRUE(getters.has(condition.getter)) << condition.getter;
            EXPECT_FALSE(condition.comparison.empty()) << condition.getter;
        }
    }
    EXPECT_EQ(steps[0].text->character, "good");
    for (const auto& step : steps) {
        // The map shows the menu bar (and the last map step points at one of its buttons).
        const bool onTheMap = step.context == "ui.screens.map2.map2_screen";
        EXPECT_EQ(step.text->position == "bottom_menu", onTheMap) << step.id;
    }
    EXPECT_FALSE(steps[0].allowsButton("menubar_deck")) << "the welcome enables no button";
}

}  // namespace
