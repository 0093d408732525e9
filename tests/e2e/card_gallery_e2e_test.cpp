// The card gallery in a run of the real client, headless against the local backend: the cards
// are drawn where the gallery places them, and a tap on one logs its "cardClicked".
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;

class CardGalleryE2eTest : public support::ClientProcessTest {
protected:
    CardGalleryE2eTest() : ClientProcessTest("card_gallery_e2e_test") {}
};

TEST_F(CardGalleryE2eTest, TheCardsAreDrawnAndATapOnOneIsLogged) {
    const fs::path script = dir / "input.jsonl";
    const fs::path snapshot = dir / "gallery.png";
    // Once the gallery has settled: a tap and a long press on the second card of the first row,
    // at (160, 130).
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.card_gallery") << support::snapshotStep(1500, snapshot)
                          << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 120}\n"
                             "{\"t\": 2050, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 120}\n"
                             "{\"t\": 2500, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 120}\n"
                             "{\"t\": 2800, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 120}\n"
                          << support::quitStep(3500);
    const auto run = runClient(support::quitAfterSafetyNet + " --open ui.screens.dev.card_gallery --input '" +
                               script.string() + "'");
    const std::string& output = run.output;
    ASSERT_EQ(run.exitCode, 0) << output;
    EXPECT_NE(output.find("--open: ui.screens.dev.card_gallery"), std::string::npos) << output;
    const auto first = output.find("card gallery: cardClicked 2");
    ASSERT_NE(first, std::string::npos) << output;
    EXPECT_EQ(output.find("card gallery: cardClicked", first + 1), std::string::npos) << "a long press is no tap";

    const support::Picture picture = support::readPng(snapshot.string());
    ASSERT_FALSE(picture.empty());
    // Between the rows lies the bare background; on every card something else is drawn.
    const std::uint32_t background = picture.pixel(160, 230);
    for (const auto& [x, y] : {std::pair{60, 130}, {160, 130}, {260, 130}, {60, 330}, {160, 330}, {260, 330}})
        EXPECT_NE(picture.pixel(x, y), background) << x << "," << y;
}

}  // namespace
