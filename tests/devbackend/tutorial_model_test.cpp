// The local backend's tutorial, read as the client reads it: the welcome on the landing page that
// waits for a tap, then the arrow to the menu bar's map button with only that button enabled.
#include <gtest/gtest.h>

#include "devbackend/metadata_model.h"
#include "game/tutorial/tutorialdefinition.h"
#include "qvlib/value.h"
#include "support/log_recorder.h"

namespace {

TEST(TutorialModelTest, TheModelsTutorialReadsAsTheWelcomeThenTheArrowToTheMap) {
    support::LogRecorder log;
    const auto steps =
        game::tutorial::parseDefinition(Value::parse(devbackend::metadataModel("127.0.0.1:1")["tutorialv3"].dump()));
    EXPECT_TRUE(log.lines().empty()) << log.take();
    ASSERT_EQ(steps.size(), 2u);
    const auto& welcome = steps[0];
    EXPECT_EQ(welcome.context, "ui.screens.landingpage.landingpage_screen");
    EXPECT_TRUE(welcome.tapToContinue);
    ASSERT_TRUE(welcome.text);
    EXPECT_EQ(welcome.text->character, "good");
    EXPECT_EQ(welcome.next, steps[1].id);
    const auto& map = steps[1];
    ASSERT_TRUE(map.arrow);
    EXPECT_EQ(map.arrow->to, "menubar_map");
    EXPECT_TRUE(map.allowsButton("menubar_map"));
    EXPECT_FALSE(map.allowsButton("menubar_deck"));
}

}  // namespace
