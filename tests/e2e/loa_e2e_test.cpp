// A server-driven layout in a run of the real client, headless against the local backend: the
// layout set through the control path arrives with an answer, shows in its overlay over the home
// screen, and its button closes the overlay and acknowledges itself to the backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LoaE2eTest : public support::ClientProcessTest {
protected:
    LoaE2eTest() : ClientProcessTest("loa_e2e_test") {}
};

TEST_F(LoaE2eTest, ALayoutFromTheControlPathShowsAndItsButtonClosesItAndIsAcknowledged) {
    const json layout = {
        {"banner", {{"type", "default_rect"}, {"color", {{"r", 230}, {"g", 180}, {"b", 30}, {"a", 255}}},
                    {"layout", {{"x", 0}, {"y", 0}, {"width", 260}, {"height", 200}, {"alignment", "center"}}}}},
        {"title", {{"type", "default_label"}, {"txt", "Welcome back"}, {"fontSize", 22}, {"zOrder", 1},
                   {"layout", {{"x", 0}, {"y", -60}, {"width", 240}, {"height", 30}, {"alignment", "center"}}}}},
        {"okBtn", {{"type", "default_button"}, {"txt", "Claim"}, {"zOrder", 2},
                   {"layout", {{"x", 0}, {"y", 50}, {"alignment", "center"}}}}}};
    // A player who has seen the intro, so the layout shows over the home screen.
    backend.control("config", {{"newAccountState", {{"wasIntroShown", true}}}});
    backend.control("config", {{"loa", {{"loaEntry", {{"id", "welcome"},
                                                       {"layout", layout},
                                                       {"actions", {{"okBtn", {{"actions", {{{"action", "popOverlay"}}}}}}}}}},
                                         {"backButtonActionId", "okBtn"}}}});
    const fs::path input = dir / "input.jsonl";
    const fs::path shown = dir / "loa_shown.png";
    const fs::path closed = dir / "loa_closed.png";
    std::ofstream(input) << support::waitForScreenStep("ui.screens.overlays.loa_popup_overlay")
                         << support::snapshotStep(1500, shown)
                         << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 290}\n"
                            "{\"t\": 2050, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 290}\n"
                         << support::snapshotStep(3500, closed) << support::quitStep(3600);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + input.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const json state = backend.control("state");
    bool acknowledged = false;
    for (const auto& command : state["received"]) {
        if (command.value("path", "") == "user/me/loaAck/welcome") {
            acknowledged = command["params"].value("actionId", "") == "okBtn";
        }
    }
    EXPECT_TRUE(acknowledged) << state["received"].dump();
    bool kept = false;
    for (const auto& [id, account] : state["accounts"].items()) {
        kept = kept || account.value("loaAcks", json::array()) == json::array({{{"id", "welcome"}, {"actionId", "okBtn"}}});
    }
    EXPECT_TRUE(kept);

    const support::Picture before = support::readPng(shown.string());
    const support::Picture after = support::readPng(closed.string());
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // The layout's yellow banner stands on the centre, and is gone once its button closed it.
    EXPECT_NE(before.pixel(160, 200), after.pixel(160, 200));
}

}  // namespace
