// The pieces tab in a run of the real client, headless against the local backend, on the
// developer screen that hosts it alone: a random piece bought for gems is revealed, shown in the
// viewer and then in its slot; the hunt for a piece then asks the backend for an opponent who
// holds it and shows that opponent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/client_process.h"
#include "support/png.h"

namespace {

namespace fs = std::filesystem;
using support::brightness;
using Json = nlohmann::json;

class CardPiecesE2eTest : public support::ClientProcessTest {
protected:
    CardPiecesE2eTest() : ClientProcessTest("card_pieces_e2e_test") {}

    Json received(const std::string& prefix) {
        Json found = Json::array();
        const Json state = backend.control("state");
        for (const Json& command : state["received"])
            if (command["path"].get<std::string>().starts_with(prefix)) found.push_back(command);
        return found;
    }
};

// The mean brightness of a square of 11 points about the point.
double brightnessAround(const support::Picture& picture, int cx, int cy) {
    double sum = 0;
    for (int x = cx - 5; x <= cx + 5; ++x)
        for (int y = cy - 5; y <= cy + 5; ++y) sum += brightness(picture.pixel(x, y));
    return sum / 121;
}

// How far apart two slots look: the mean difference of the channels over the middle of the
// slots (25 × 61 pixels) about the two points, in one picture or two.
double differenceBetween(const support::Picture& a, int ax, int ay, const support::Picture& b, int bx, int by) {
    double sum = 0;
    for (int dx = -12; dx <= 12; ++dx) {
        for (int dy = -30; dy <= 30; ++dy) {
            const std::uint32_t p = a.pixel(ax + dx, ay + dy);
            const std::uint32_t q = b.pixel(bx + dx, by + dy);
            for (int shift : {0, 8, 16}) sum += std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff));
        }
    }
    return sum / (25 * 61 * 3);
}

TEST_F(CardPiecesE2eTest, APurchaseFillsTheFirstFreeSlotAndAHuntShowsAnOpponentWhoHoldsThePiece) {
    const fs::path script = dir / "input.jsonl";
    const fs::path empty = dir / "empty.png";
    const fs::path slots = dir / "slots.png";
    const fs::path hunt = dir / "hunt.png";
    // The buy popup's Ok stands at (160, 314); the viewer closes with a tap anywhere; slot 1's hunt
    // button comes once the tab is built anew after that, however long a busy machine takes.
    std::ofstream(script) << support::waitForScreenStep("ui.screens.dev.cardpieces") << support::snapshotStep(800, empty)
                          << "{\"t\": 1000, \"kind\": \"tap\", \"widget\": \"pvplanding_pieces_buy_piece\"}\n"
                          << "{\"t\": 2000, \"kind\": \"touch\", \"x\": 160, \"y\": 314}\n"
                          << "{\"t\": 8000, \"kind\": \"touch\", \"x\": 160, \"y\": 240}\n"
                          << support::waitForWidgetStep("pvplanding_pieces_attack_for_piece") << support::snapshotStep(1000, slots)
                          << "{\"t\": 1500, \"kind\": \"tap\", \"widget\": \"pvplanding_pieces_attack_for_piece\"}\n"
                          << support::snapshotStep(3000, hunt) << support::quitStep(3500);
    const auto run = runClient(support::quitAfterSafetyNet + " --platform Android --scale 2 --open ui.screens.dev.cardpieces --input '" +
                               script.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Json bought = received("cards/buyCardPiece");
    ASSERT_EQ(bought.size(), 1u) << bought;
    const Json state = backend.control("state");
    ASSERT_EQ(state["accounts"].size(), 1u);
    const Json& account = state["accounts"].begin().value();
    const Json& price = bought[0]["params"]["gems"];
    EXPECT_EQ(account["gems"].get<double>(), 20 - (price.is_string() ? std::stod(price.get<std::string>()) : price.get<double>()))
        << "the backend took the price shown";
    const Json hunts = received("pvp/enemies/");
    ASSERT_EQ(hunts.size(), 1u) << hunts;
    const std::string path = hunts[0]["path"];
    EXPECT_TRUE(account["cardPieces"].contains(path.substr(std::string("pvp/enemies/").size()))) << path << account["cardPieces"];

    // The bought piece fills slot 1 (a new player holds no other pieces before a card command),
    // slot 2 carries the add button, the last slot stays empty.
    const support::Picture shown = support::readPng(slots.string());
    ASSERT_FALSE(shown.empty());
    const support::Picture before = support::readPng(empty.string());
    ASSERT_FALSE(before.empty());
    // Slots 1 to 4 stand at x = 45, 122.5, 197.5 and 275 in the row at y = 160 (design units).
    const auto slot = [](double x) { return static_cast<int>(2 * x); };
    const int row = 2 * 160;
    EXPECT_LT(differenceBetween(before, slot(122.5), row, before, slot(275), row), 8) << "slots 2 and 4 alike, empty";
    EXPECT_LT(differenceBetween(shown, slot(122.5), row, before, slot(45), row), 8) << "the add button moved on to slot 2";
    EXPECT_GT(differenceBetween(shown, slot(45), row, before, slot(122.5), row), 16) << "a card in slot 1";
    // The hunt's opponent: the info popup dims the tab behind its frame.
    const support::Picture found = support::readPng(hunt.string());
    ASSERT_FALSE(found.empty());
    EXPECT_LT(brightnessAround(found, 20, 800), brightnessAround(shown, 20, 800) - 20) << "not dimmed";
}

}  // namespace
