// The backend's promotion offer in a run of the real client, headless against the local backend:
// it shows over the landing page, the home screen after the sync, shortly after the page entered,
// and its buy button buys it at the backend, which takes the gems and keeps the potions.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The overlay that shows the backend's offer.
constexpr const char* offer = "ui.screens.overlays.promotion_popup2_overlay";

// The sum of the colour channels over the middle of the picture, where the offer's picture stands.
double brightness(const support::Picture& picture) {
    double sum = 0;
    for (int y = 215; y < 265; y += 5) {
        for (int x = 135; x < 185; x += 5) {
            const std::uint32_t colour = picture.pixel(x, y);
            sum += (colour >> 16 & 0xff) + (colour >> 8 & 0xff) + (colour & 0xff);
        }
    }
    return sum;
}

class PromotionPopupE2eTest : public support::ClientProcessTest {
protected:
    PromotionPopupE2eTest() : ClientProcessTest("promotion_popup_e2e_test") {}
};

TEST_F(PromotionPopupE2eTest, TheOfferShowsOverTheLandingPageAndBuyingItTakesTheGemsAtTheBackend) {
    backend.control("config", {{"promotionPopup", true},
                               {"promotions", false},
                               {"newAccountState",
                                {{"wasIntroShown", true}, {"tutorialv3", json::array({"welcome", "firstQuest"})}}}});
    // The buy button stands 112 below the centre.
    const fs::path input = dir / "input.jsonl";
    const fs::path shown = dir / "offer_shown.png";
    const fs::path bought = dir / "offer_bought.png";
    std::ofstream(input) << support::waitForScreenStep(offer) << support::snapshotStep(1500, shown)
                         << "{\"t\": 2000, \"kind\": \"touch\", \"phase\": \"began\", \"x\": 160, \"y\": 352}\n"
                            "{\"t\": 2050, \"kind\": \"touch\", \"phase\": \"ended\", \"x\": 160, \"y\": 352}\n"
                         << support::snapshotStep(3500, bought) << support::quitStep(5000);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + input.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("LAYOUT DATA missing"), std::string::npos) << run.output;

    const json state = backend.control("state");
    int purchases = 0;
    for (const auto& command : state["received"]) purchases += command.value("path", "") == "shop2/starter_pack/buy";
    EXPECT_EQ(purchases, 1) << state["received"].dump();
    ASSERT_EQ(state["accounts"].size(), 1u);
    const json& account = state["accounts"].begin().value();
    EXPECT_EQ(account.value("gems", 0.0), 5) << "20 less the offer's 15";
    EXPECT_EQ(account["inventory"]["stamina_potion"].value("count", 0.0), 4);

    const support::Picture before = support::readPng(shown.string());
    const support::Picture after = support::readPng(bought.string());
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // The offer's picture stands over the page's dark middle while shown and is gone once bought.
    EXPECT_GT(brightness(before), brightness(after));
}

TEST_F(PromotionPopupE2eTest, TheBackKeyOfTheDesktopClosesTheOfferWithoutBuying) {
    // A release build without --platform: Escape reaches the script as the key "back".
    backend.control("config", {{"promotionPopup", true},
                               {"promotions", false},
                               {"newAccountState",
                                {{"wasIntroShown", true}, {"tutorialv3", json::array({"welcome", "firstQuest"})}}}});
    const fs::path input = dir / "input.jsonl";
    const fs::path shown = dir / "offer_shown.png";
    const fs::path closed = dir / "offer_closed.png";
    std::ofstream(input) << support::waitForScreenStep(offer) << support::snapshotStep(1500, shown)
                         << "{\"t\": 2000, \"kind\": \"key\", \"key\": \"back\"}\n"
                         << support::snapshotStep(3500, closed) << support::quitStep(5000);
    const auto run = runClient(support::quitAfterSafetyNet + " --input '" + input.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const json state = backend.control("state");
    for (const auto& command : state["received"]) EXPECT_NE(command.value("path", ""), "shop2/starter_pack/buy");
    const support::Picture before = support::readPng(shown.string());
    const support::Picture after = support::readPng(closed.string());
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_GT(brightness(before), brightness(after)) << "the offer is still shown";
}

}  // namespace
