// The atlas (scripts/atlas) on a handful of screens of this build, and the client's list of the
// registered screens that it photographs.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_flags.h"
#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("atlas_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the atlas on this build's client for the paths, into dir/atlas; its exit status, -1
    // when it did not end normally.
    int runAtlas(const std::vector<std::string>& paths, const std::string& knownFailures = "/dev/null") {
        std::string command = std::string("'") + GAME_SOURCE_DIR + "/scripts/atlas' --build-dir '" + GAME_BINARY_DIR +
                              "' --known-failures '" + knownFailures + "'";
        for (const std::string& path : paths) command += " --only " + path;
        command += " '" + (dir / "atlas").string() + "' > '" + (dir / "atlas.txt").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        output = readText(dir / "atlas.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
    std::string output;
};

TEST_F(AtlasTest, TheClientListsEveryRegisteredScreenGameAndDeveloperAlike) {
    const auto run = support::runClientProcess("--list-screens", dir / "list.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> paths;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) paths.push_back(line);
    for (const char* path : {"ui.screens.landingpage.landingpage_screen", "ui.screens.deck.deck_screen",
                             "ui.screens.overlays.premiumshop", "ui.screens.dev.tap_screen"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), path), paths.end()) << path << "\n" << run.output;
    EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
}

// Every screen path the game's sources name (a push, a queue, a redirect target) is registered by
// the game, so no push of the game's own ends in "unknown path". Prefixes (ending in "."), the
// component types and view definitions of a screen folder (ending in "_comp" or "_def", or named
// "def_...") are no screen paths, and the tools below "ui.screens.test." and "ui.screens.debug."
// only the debug build registers; the scene manager's scenes are no screens.
TEST_F(AtlasTest, EveryScreenPathTheGameNamesIsRegistered) {
    const auto run = support::runClientProcess("--list-screens", dir / "list.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> registered;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) registered.push_back(line);
    std::size_t named = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_DIR) / "src")) {
        if (!entry.is_regular_file()) continue;
        // The scene manager's own scenes (src/scenes, src/testscenes) are opened by --open but
        // are no screens of the board.
        const std::string folder = entry.path().parent_path().filename().string();
        if (folder == "scenes" || folder == "testscenes") continue;
        const std::string text = readText(entry.path());
        // A sample view definition for the view editor names its own module, which is no screen.
        if (text.find("void registerDefinition()") != std::string::npos) continue;
        for (const std::string prefix : {"\"ui.screens.", "\"scenes."}) {
            for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
                const std::size_t end = text.find('"', at + 1);
                if (end == std::string::npos) break;
                const std::string path = text.substr(at + 1, end - at - 1);
                const bool debugTool = path.starts_with("ui.screens.test.") || path.starts_with("ui.screens.debug.");
                if (path.ends_with(".") || path.ends_with("_comp") || path.ends_with("_def") ||
                    path.substr(path.rfind('.') + 1).starts_with("def_") || (build_flags::release && debugTool))
                    continue;
                ++named;
                EXPECT_NE(std::ranges::find(registered, path), registered.end())
                    << path << " named in " << entry.path().string() << " is not registered";
            }
        }
    }
    EXPECT_GT(named, 0u) << "the sources were not found under " << GAME_SOURCE_DIR;
}

// Three screens photographed and put on the page with their paths; a path nobody registered
// fails the atlas, named in its closing lines, unless the known failures list it with a reason.
TEST_F(AtlasTest, PhotographsEachScreenOntoTheIndexAndFailsOnAnUnknownPath) {
    const std::vector<std::string> paths = {"ui.screens.dev.tap_screen", "ui.screens.deck.deck_screen",
                                            "ui.screens.overlays.premiumshop"};
    std::vector<std::string> withUnknown = paths;
    withUnknown.push_back("ui.screens.dev.not_there");
    ASSERT_EQ(runAtlas(withUnknown), 1) << output;
    EXPECT_NE(output.find("FAILED ui.screens.dev.not_there: is not registered"), std::string::npos) << output;
    const std::string index = readText(dir / "atlas" / "index.html");
    for (const std::string& path : paths) {
        EXPECT_EQ(output.find("FAILED " + path), std::string::npos) << output;
        EXPECT_NE(index.find("<b>" + path + "</b>"), std::string::npos) << path;
        EXPECT_NE(index.find("<img src=\"" + path + ".png\""), std::string::npos) << path;
        const support::Picture picture = support::readPng((dir / "atlas" / (path + ".png")).string());
        ASSERT_FALSE(picture.empty()) << path;
        EXPECT_EQ(picture.width(), 640);
        EXPECT_EQ(picture.height(), 960);
    }

    const fs::path known = dir / "known.txt";
    std::ofstream(known) << "# path and reason\nui.screens.dev.not_there  removed, kept here for the test\n";
    EXPECT_EQ(runAtlas({paths[0], "ui.screens.dev.not_there"}, known.string()), 0) << output;
    EXPECT_NE(readText(dir / "atlas" / "index.html").find("known: removed, kept here for the test"), std::string::npos);
}

// Paths whose content no params carry reach their telling moment by their scenes: the level-up
// on a backend of its own holding one pending, the card reveal through the developer screen that
// hands it a card. Opened alone each would show only the home screen and fail.
TEST_F(AtlasTest, ScenesBringOverlaysWithoutParamsToTheirContent) {
    const std::vector<std::string> paths = {"ui.screens.overlays.levelup", "ui.screens.overlays.cardspawn"};
    ASSERT_EQ(runAtlas(paths), 0) << output;
    for (const std::string& path : paths)
        EXPECT_FALSE(support::readPng((dir / "atlas" / (path + ".png")).string()).empty()) << path;
}

}  // namespace
