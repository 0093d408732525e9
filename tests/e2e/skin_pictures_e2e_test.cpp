// The skin's pictures in a run of the real client, headless against the local backend: through
// the home screen, the quest map, a quest, the deck screen, the arena and the settings, every
// picture the game names is found (the build paints them), so no placeholder is drawn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/client_process.h"

namespace {

class SkinPicturesE2eTest : public support::ClientProcessTest {
protected:
    SkinPicturesE2eTest() : ClientProcessTest("skin_pictures_e2e_test") {}
};

TEST_F(SkinPicturesE2eTest, NoScreenOnTheWayDrawsAPlaceholder) {
    // A named player: no rename offer stands over the arena and holds the next screen back.
    backend.control("config", {{"newAccountFields", {{"renameable", false}}}});
    const std::vector<std::string> screens = {"ui.screens.landingpage.landingpage_screen",
                                              "ui.screens.map2.map2_screen",
                                              "ui.screens.quest.quest_screen={\"id\":\"q1_1\"}",
                                              "ui.screens.deck.deck_screen",
                                              "ui.screens.pvplanding.pvplanding_screen",
                                              "ui.screens.settings.settings_screen"};
    std::string options = "--quit-after 16000";
    for (const std::string& screen : screens) options += " --open '" + screen + "'";
    const auto run = runClient(options);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const std::string& screen : screens) {
        const std::string path = screen.substr(0, screen.find('='));
        EXPECT_NE(run.output.find("--open: " + path), std::string::npos) << path << "\n" << run.output;
    }
    std::istringstream lines(run.output);
    std::string placeholders;
    for (std::string line; std::getline(lines, line);)
        if (line.find("drawing a placeholder") != std::string::npos) placeholders += line + "\n";
    EXPECT_EQ(placeholders, "");
}

}  // namespace
