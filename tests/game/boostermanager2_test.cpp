/*
 * Feeds offer lists, draw answers and pack lists to the two booster managers and checks what they
 * store, announce and send. Input takes two ways: an event emitted on the backend client, as
 * offers() does, or raw answer records given to receive(). Results are read from the recorded
 * commands, from the managers' getters and from events, which a case must subscribe to with
 * listen() before the input that raises them. Time stands still until a case calls advance(), so
 * due times are exact.
 */
#include <gtest/gtest.h>

#include "game/boostermanager2.h"
#include "game/boosterpackmanager.h"
#include "game/clientstatestore.h"
#include "game/player_backend.h"
#include "game/promotionmanager.h"

namespace {

using game::BoosterManager2;
using game::BoosterPackManager;
using platform::runtime::Runtime;

class BoosterTest : public player_tests::PlayerStateTest {
protected:
    void SetUp() override {
        PlayerStateTest::SetUp();
        // Both managers must exist before a case emits its first event, so they are fetched here
        // although the returned references are dropped.
        BoosterManager2::getInstance();
        BoosterPackManager::getInstance();
    }
    static double now() { return static_cast<double>(Runtime::getInstance().wallClockSeconds()); }

    // The backend client passes an offer list on.
    void offers(const Value& boosters, const Value& banners = Value::array()) {
        backend().emit("boosters3Received", {{"_type", "booster3"}, {"boosters", boosters}, {"banners", banners}});
    }
    // How often the path was sent since the login (lets the queue send first).
    std::size_t sentCount(const std::string& path) {
        // This is an index into the recorded requests. From 0 the result is a running total, so a
        // case compares the totals before and after a step.
        firstCommand_ = 0;
        std::size_t count = 0;
        // The whole path must match: "booster3/a/draw" does not count towards "booster3/".
        for (const auto& command : sent()) count += command.path == path;
        return count;
    }
};

// Times in the cases are seconds from when the list arrives.
Value fromNow(Value records, double now) {
    // The list is a copy, so the table keeps its relative times. A key that is absent stays
    // absent, which the "no times" row needs; a 90 at clock 1000 becomes 1090.
    for (Value& record : records) {
        for (const char* key : {"timeout", "preBoosterTimeout", "boosterTimeout"}) {
            if (record.contains(key)) record[key] = record[key].get<double>() + now;
        }
    }
    return records;
}

TEST_F(BoosterTest, OfferListIsAskedForAgainAtTheEarliestTime) {
    struct Case {
        const char* name;
        Value boosters;
        Value banners;
        double delayS;  // < 0: no timer
    };
    // Each timed row holds two times, spread over offers and banners or over both keys of one
    // record, and expects the earlier one to count.
    const std::vector<Case> cases = {
        {"banner timeout", {{{"id", "a"}, {"boosterTimeout", 300}}}, {{{"timeout", 90}}}, 90},
        {"teaser offer", {{{"id", "a"}, {"preBoosterTimeout", 40}, {"boosterTimeout", 300}}}, Value::array(), 40},
        {"teaser banner", {{{"id", "a"}}}, {{{"timeout", 300}, {"preBoosterTimeout", 20}}}, 20},
        {"no times", {{{"id", "a"}}}, {{{"id", "b"}}}, -1},
    };
    std::size_t asked = sentCount("booster3/");
    for (const Case& c : cases) {
        offers(fromNow(c.boosters, now()), fromNow(c.banners, now()));
        if (c.delayS < 0) {
            // The earlier rows also carried times of 300 s, and only 150 s have passed by now. The
            // hour covers those too, so a timer left over from a replaced list would show.
            Runtime::getInstance().advance(3600 * 1000);
            EXPECT_EQ(sentCount("booster3/"), asked) << c.name;
            continue;
        }
        // Times are whole seconds: look a little before and after the due time.
        Runtime::getInstance().advance(c.delayS * 1000 - 2000);
        EXPECT_EQ(sentCount("booster3/"), asked) << c.name;
        Runtime::getInstance().advance(2000);
        // The total keeps growing from row to row, so the baseline moves up by the one request
        // this row has caused.
        EXPECT_EQ(sentCount("booster3/"), ++asked) << c.name;
    }
}

TEST_F(BoosterTest, ANewListCancelsThePendingRefresh) {
    offers({{{"id", "a"}, {"boosterTimeout", now() + 90}}});
    Runtime::getInstance().advance(30 * 1000);
    offers({{{"id", "a"}, {"boosterTimeout", now() + 600}}});
    // The clock now stands at 130 s, past the first list's 90 s. The second list arrived at 30 s
    // and is due at 630 s, which the next step reaches exactly.
    Runtime::getInstance().advance(100 * 1000);
    EXPECT_EQ(sentCount("booster3/"), 0u);
    Runtime::getInstance().advance(500 * 1000);
    EXPECT_EQ(sentCount("booster3/"), 1u);
}

// A time that has passed is asked about after a pause, not at once in a loop.
TEST_F(BoosterTest, APassedTimeAsksAfterAPause) {
    offers({{{"id", "a"}, {"boosterTimeout", now() - 5}}});
    Runtime::getInstance().advance(BoosterManager2::pastDueRefreshMs / 2);
    offers({{{"id", "a"}, {"boosterTimeout", now() - 5}}});  // the same past time again
    Runtime::getInstance().advance(BoosterManager2::pastDueRefreshMs + 1);
    // With pause P, separate timers for the two lists would fire at P and 1.5 P, both within the
    // time covered. One request shows that they share a timer.
    EXPECT_EQ(sentCount("booster3/"), 1u);
}

TEST_F(BoosterTest, AnswersReplaceStoredOffersOnly) {
    auto& boosters = BoosterManager2::getInstance();
    listen(boosters, {"booster3DrawCardReceived"});
    offers({{{"id", "a"}, {"open", false}}, {{"id", "b"}, {"open", false}}});
    receive(Value::array({{{"_type", "booster3_draw"}, {"booster", {{"id", "b"}, {"open", true}}},
                           {"card", {{"id", "c1"}}}, {"drawnPosition", 3}},
                          {{"_type", "booster3_draw"}, {"booster", {{"id", "z"}}}}}));
    // The answer replaces the record in its old place: "b" is still second in the list.
    EXPECT_EQ(boosters.getBoosters()[1]["open"], true);
    EXPECT_EQ(boosters.getBoosterFromId("b")["open"], true);
    EXPECT_EQ(boosters.getBoosters().size(), 2u);
    EXPECT_TRUE(boosters.getBoosterFromId("z").is_null());
    // The answer for the unknown "z" is announced as well, although nothing is stored for it.
    EXPECT_EQ(heardCount("booster3DrawCardReceived"), 2u);
}

TEST_F(BoosterTest, TokenPaymentIsRemembered) {
    auto& boosters = BoosterManager2::getInstance();
    offers({{{"id", "a"}, {"token", {{"amount", 2}}}}});
    EXPECT_TRUE(boosters.hasTokens());
    EXPECT_FALSE(boosters.hasTokensUsed());
    boosters.drawBoosterCard("a", {{"position", 1}, {"paymentType", "token"}, {"paymentAmount", 1}});
    // A later draw paid with gems must not clear the mark that the token draw has set.
    boosters.drawBoosterCard("a", {{"position", 2}, {"paymentType", "gems"}, {"paymentAmount", 20}});
    EXPECT_TRUE(boosters.hasTokensUsed());
    const auto commands = sent();
    std::vector<Value> draws;
    for (const auto& command : commands) {
        if (command.path == "booster3/a/draw") draws.push_back(command.body);
    }
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0]["paymentType"], "token");
    EXPECT_EQ(draws[1]["position"], 2);
}

TEST_F(BoosterTest, PackListsMergeById) {
    auto& packs = BoosterPackManager::getInstance();
    receive(Value::array({{{"_type", "boosters"}, {"boosters", {{{"id", "A"}}, {{"id", "B"}}}}}}));
    receive(Value::array({{{"_type", "boosters"}, {"boosters", {{{"id", "B"}, {"v", 2}}, {{"id", "C"}}}}}}));
    ASSERT_EQ(packs.getBoosterPacks().size(), 3u);
    EXPECT_EQ(packs.getBoosterPacks()[0]["id"], "A");
    // The second list replaces "B" where it stands and appends "C"; "A" stays although that list
    // does not name it.
    EXPECT_EQ(packs.getBoosterPacks()[1], (Value{{"id", "B"}, {"v", 2}}));
    EXPECT_EQ(packs.getBoosterPacks()[2]["id"], "C");
}

TEST_F(BoosterTest, CardsLeftInAPack) {
    auto& packs = BoosterPackManager::getInstance();
    const Value pack = {{"cardlist", {{{"card", "x"}, {"count", 2}, {"draws", 1}}, {{"card", "y"}, {"count", 3}, {"draws", 0}}}}};
    // What is left is count minus draws: (2 - 1) + (3 - 0) = 4. The best cards are single copies,
    // so "x" can appear once and "y" fills the other two places.
    EXPECT_EQ(packs.getCardCount(pack), 4);
    const auto best = packs.getBestCards(pack, 3);
    ASSERT_EQ(best.size(), 3u);
    EXPECT_EQ(best[0]["card"], "x");
    EXPECT_EQ(best[1]["card"], "y");
    EXPECT_EQ(best[2]["card"], "y");
}

TEST_F(BoosterTest, AnOpenedDynamicPackCostsTheDrawPriceUntilItEnds) {
    auto& packs = BoosterPackManager::getInstance();
    const Value pack = {{"statefull", true}, {"active", true}, {"validTill", now() + 60},
                        {"open", {{"gems", 50}}}, {"draw", {{"gems", 10}}}};
    EXPECT_TRUE(packs.isOpened(pack));
    EXPECT_EQ(packs.getGemCosts(pack), 10);
    // The pack record itself does not change. The state and the price follow from validTill and
    // the clock, here one second past the end.
    Runtime::getInstance().advance(61 * 1000);
    EXPECT_FALSE(packs.isOpened(pack));
    EXPECT_EQ(packs.getGemCosts(pack), 50);
}

TEST_F(BoosterTest, BoosterDiscountAsksForBothLists) {
    game::PromotionManager::getInstance().emit(
        "promotionsUpdated", {{"promotionData", {{"modifiers", {{"booster_discount", {{"value", 0.5}}}}}}}});
    // One promotion event leads to one request for each of the two lists.
    EXPECT_EQ(sentCount("booster3/"), 1u);
    EXPECT_EQ(sentCount("booster2/"), 1u);
}

}  // namespace
