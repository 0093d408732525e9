// The local backend's mana and stamina over time: the same timeline as the client's user manager
// (tests/support/regeneration_cases.h), the level-up refill, and the answer to a shortage.
#include "devbackend/regeneration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/card_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/messages.h"
#include "devbackend/player_routes.h"
#include "devbackend/pvp_routes.h"
#include "support/regeneration_cases.h"

namespace {

using Json = nlohmann::json;

// A fixed clock reading in seconds, handed over as the current time, so no result depends on when
// the test runs.
constexpr long long start = 1'700'000'000;

TEST(RegenerationTest, ManaComesBackAsTheClientCountsIt) {
    EXPECT_EQ(devbackend::model()["restore"]["mana"], support::restoreManaSeconds) << "the client's case table";
    for (const auto& c : support::regenerationCases()) {
        SCOPED_TRACE(c.name);
        // Only the mana fields are set, so regenerate has to cope with an account that has no
        // stamina fields.
        Json account = {{"mana", c.mana}, {"maxMana", c.maxMana}, {"manaSince", start}};
        // Each offset counts from start, not from the spend before it.
        for (const auto& [at, amount] : c.spends) {
            // Every command settles the account first, as the server does.
            devbackend::regenerate(account, start + static_cast<long long>(at));
            account["mana"] = account["mana"].get<double>() - amount;
        }
        devbackend::regenerate(account, start + static_cast<long long>(c.checkAt));
        // Compared exactly, without a tolerance, against the table's own column for the backend.
        EXPECT_EQ(account["mana"].get<double>(), c.backend);
    }
}

TEST(RegenerationTest, StaminaFollowsItsOwnInterval) {
    Json account = devbackend::newPlayer();
    account["stamina"] = 2;
    account["staminaSince"] = start;
    const auto interval = devbackend::model()["restore"]["stamina"].get<long long>();
    // One second short of the third interval, so only two whole ones count: 2 + 2 = 4.
    devbackend::regenerate(account, start + 3 * interval - 1);
    EXPECT_EQ(account["stamina"], 4);
    EXPECT_EQ(account["mana"], account["maxMana"]) << "full mana stays full";
    // The next call passes the same clock reading as the last, so the two hours can only come from
    // what this changes in the account.
    devbackend::letTimePass(account, 2 * 3600);
    devbackend::regenerate(account, start + 3 * interval - 1);
    EXPECT_EQ(account["stamina"], account["maxStamina"]) << "two hours later";
}

TEST(RegenerationTest, AReachedLevelFillsManaAndStamina) {
    Json account = devbackend::newPlayer();
    account["mana"] = 2;
    account["stamina"] = 3;
    account["xp"] = 25;  // the first entry of the level table
    devbackend::settleAccount(account, start);
    EXPECT_EQ(account["level"], 2);
    EXPECT_EQ(account["mana"], account["maxMana"]);
    EXPECT_EQ(account["stamina"], account["maxStamina"]);
    // The experience still stands at 25 but level 2 is already reached, so settling again must not
    // refill the mana.
    account["mana"] = 1;
    devbackend::settleAccount(account, start + 1);
    EXPECT_EQ(account["mana"], 1) << "a level fills once";
}

TEST(RegenerationTest, AFightOverTheManaAnswersWithTheShortageNotAnError) {
    Json account = devbackend::newPlayer();
    account["mana"] = 0;
    devbackend::ensureStarterCollection(account);
    Json body = Json::object();
    for (auto& [slot, id] : account["decks"][0]["cards"].items()) body["c" + slot] = id;
    // Copied after the starter collection is added, so the comparison at the end covers the fight
    // command alone: a shortage must leave the whole account unchanged, not just the mana.
    const Json before = account;
    const auto answer = devbackend::pvpCommand("pvp2/arena_rookie/fight", body, account);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->size(), 1u);
    EXPECT_TRUE(devbackend::isShortage((*answer)[0])) << *answer;
    EXPECT_EQ(account, before);
}

}  // namespace
