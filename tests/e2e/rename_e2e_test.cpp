// Renaming in a run of the real client, headless against the local backend: the change-name
// overlay's field comes up focused with the old name selected, the typed name replaces it, and
// Ok sends it to the backend, which keeps it as the account's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using support::brightness;
using Json = nlohmann::json;

class RenameE2eTest : public support::ClientProcessTest {
protected:
    RenameE2eTest() : ClientProcessTest("rename_e2e_test") {}
};

TEST_F(RenameE2eTest, ANameTypedIntoTheDesktopFieldReachesTheBackend) {
    const fs::path script = dir / "input.jsonl";
    const fs::path typed = dir / "typed.png";
    // Once the popup has settled, the typed name, then the popup's Ok button, 50 points below the
    // frame's centre; the run lasts until the backend has had time to answer.
    std::ofstream(script) << support::waitForScreenStep("ui.screens.overlays.changename")
                          << "{\"t\": 2500, \"kind\": \"text\", \"text\": \"Mira Vell\"}\n"
                          << support::snapshotStep(2800, typed)
                          << "{\"t\": 3100, \"kind\": \"touch\", \"x\": 160, \"y\": 170}\n"
                          << support::quitStep(6000);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.overlays.changename --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_EQ(output.find("no text field has the focus"), std::string::npos) << output;

    const Json state = backend.control("state");
    Json renames = Json::array();
    for (const Json& command : state["received"])
        if (command["path"] == "user/me/setName") renames.push_back(command["params"]["name"]);
    EXPECT_EQ(renames, Json::array({"Mira Vell"})) << state["received"].dump();
    ASSERT_EQ(state["accounts"].size(), 1u);
    EXPECT_EQ(state["accounts"].begin().value()["username"], "Mira Vell");

    // The field stands between the title and the preview: a white box with dark text in it.
    const support::Picture picture = support::readPng(typed.string());
    ASSERT_FALSE(picture.empty());
    int dark = 0;
    for (int x = 82; x < 240; ++x) dark += brightness(picture.pixel(x, 102)) < 200;
    EXPECT_EQ(brightness(picture.pixel(235, 102)), 3 * 255);
    EXPECT_GT(dark, 10);
}

}  // namespace
