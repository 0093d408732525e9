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

}  // namespace
