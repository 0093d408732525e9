// The local backend's debug commands: cheat codes decided by the backend, the experience cheat,
// and fight simulations fought out by its rules.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devbackend/cheat_routes.h"
#include "devbackend/command_support.h"
#include "devbackend/levelup_routes.h"
#include "devbackend/player_routes.h"

namespace {

using Json = nlohmann::json;

// An unanswered path is recorded as a failure and gives an empty array, so the caller's at(0)
// throws instead of an empty optional being dereferenced.
Json answer(const std::string& path, Json& account, const Json& body = Json::object()) {
    const auto answered = devbackend::cheatCommand(path, body, account);
    if (!answered) {
        ADD_FAILURE() << "no answer to " << path;
        return Json::array();
    }
    return *answered;
}

// Checks the message type on the way, so callers need to compare just the text shown to the
// player.
std::string output(const std::string& code, Json& account) {
    const Json reply = answer("cheat/" + code, account);
    EXPECT_EQ(reply.at(0).value("_type", ""), "cheat_code") << code;
    return reply.at(0).value("outputMsg", "");
}

// The coin balance is read before the first code and compared as a difference, so the test does
// not depend on what a new player starts with.
TEST(CheatRoutesTest, CheatCodesChangeTheAccountAsTheBackendDecidesAndAnUnknownCodeChangesNothing) {
    Json account = devbackend::newPlayer();
    const Json start = account;
    const double coins = devbackend::number(account, "coins");
    EXPECT_EQ(output("1000", account), "Added 1000 coins");
    EXPECT_EQ(devbackend::number(account, "coins"), coins + 1000);
    EXPECT_EQ(output("2000", account), "Added 50 gems");

    // A second copy of the starting account, since the first has already been changed by the codes
    // above.
    Json untouched = start;
    EXPECT_EQ(output("99", untouched), "Unknown cheat code 99");
    EXPECT_EQ(untouched, start);
    // An unknown code still gets a reply, but a path with no code or with two parts gets none.
    // These calls bypass the helper, which would record the missing answer as a failure.
    EXPECT_FALSE(devbackend::cheatCommand("cheat/", Json::object(), untouched));
    EXPECT_FALSE(devbackend::cheatCommand("cheat/1/2", Json::object(), untouched));
}

// The cheat's own answer just reports success; it is the level check after it that must raise the
// level by exactly one, for example from 1 to 2, and report it. The order of the two commands is
// therefore part of the test.
TEST(CheatRoutesTest, TheExperienceCheatReachesTheNextLevelAtTheNextCheck) {
    Json account = devbackend::newPlayer();
    const auto level = account.value("level", 1LL);
    EXPECT_EQ(answer("user/me/cheatXp/", account).at(0).value("_type", ""), "success");
    const Json checked = *devbackend::levelupCommand("user/me/checklevelup/", Json::object(), account);
    EXPECT_EQ(account.value("level", 1LL), level + 1);
    EXPECT_EQ(checked.at(0).value("levelup", false), true);
}

// Decks and health are taken as Json rather than typed values, so that a case can pass a null slot
// or a health of 1.5.
Json fightData(const Json& deck1, const Json& hp1, const Json& deck2, const Json& hp2) {
    return {{"fightData", Json{{"p1", {{"deck", deck1}, {"hp", hp1}}}, {"p2", {{"deck", deck2}, {"hp", hp2}}}}.dump()}};
}

TEST(CheatRoutesTest, ASimulationIsFoughtOutAndABadRequestIsRefused) {
    Json account = devbackend::newPlayer();
    const std::string first = devbackend::model().at("card_templates").at(0).at("id");
    const std::string last = devbackend::model().at("card_templates").back().at("id");
    const Json card = {{"card_template_id", first}, {"level", 3}, {"xp", 0}};
    const Json strong = {{"card_template_id", last}, {"level", 20}, {"xp", 0}};
    // The null between two cards is an empty slot, and the decks differ in length; both must be
    // accepted.
    const Json fought = answer("fight/simulate", account,
                               fightData(Json::array({card, nullptr, card}), 10000, Json::array({strong, strong}), 10000));
    ASSERT_EQ(fought.at(0).value("_type", ""), "fight_simulation");
    EXPECT_FALSE(fought[0].at("visualized").empty());
    EXPECT_EQ(fought[0].at("finalState").size(), 2u);

    // Refused in turn: a body without fight data, text that does not parse, a health of zero, a
    // fractional health, a deck of six cards and a template id that is not in the model.
    const Json bad[] = {
        Json::object(),
        {{"fightData", "not json"}},
        fightData(Json::array({card}), 0, Json::array({card}), 100),
        fightData(Json::array({card}), 100, Json::array({card}), 1.5),
        fightData(Json::array({card, card, card, card, card, card}), 100, Json::array({card}), 100),
        fightData(Json::array({{{"card_template_id", "nope"}}}), 100, Json::array({card}), 100),
    };
    for (const Json& body : bad) {
        const Json refused = answer("fight/simulate", account, body);
        EXPECT_EQ(refused.at(0).value("_type", ""), "error") << body;
    }
}

}  // namespace
