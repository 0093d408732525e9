// The local backend's tutorial, read as the client reads it: the welcome on the quest map that
// waits for a tap, then the arrow to the first quest's button with only that button enabled.
#include <gtest/gtest.h>

#include "devbackend/metadata_model.h"
#include "game/tutorial/tutorialdefinition.h"
#include "qvlib/value.h"
#include "support/log_recorder.h"

namespace {

TEST(TutorialModelTest, TheModelsTutorialReadsAsTheWelcomeThenTheArrowToTheFirstQuest) {
    support::LogRecorder log;
    const auto steps =
        game::tutorial::parseDefinition(Value::parse(devbackend::metadataModel("127.0.0.1:1")["tutorialv3"].dump()));
    EXPECT_TRUE(log.lines().empty()) << log.take();
    ASSERT_EQ(steps.size(), 2u);
    const auto& welcome = steps[0];
    EXPECT_EQ(welcome.context, "ui.screens.map2.map2_screen");
    EXPECT_TRUE(welcome.tapToContinue);
    ASSERT_TRUE(welcome.text);
    EXPECT_EQ(welcome.text->character, "good");
    EXPECT_EQ(welcome.next, steps[1].id);
    const auto& quest = steps[1];
    ASSERT_TRUE(quest.arrow);
    EXPECT_EQ(quest.arrow->to, "button_map_quest_1");
    EXPECT_TRUE(quest.allowsButton("button_map_quest_1"));
    EXPECT_FALSE(quest.allowsButton("button_map_quest_2"));
    EXPECT_FALSE(quest.allowsButton("menubar_deck"));
}

}  // namespace
