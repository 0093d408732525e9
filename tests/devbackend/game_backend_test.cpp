// The local backend's game protocol over HTTP: every answer is a list of whole messages, the
// command's own after the sequence and the clock, whichever compiler built it.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "devbackend/game_backend.h"
#include "support/fixture.h"
#include "support/http_test_server.h"

namespace {

using Json = nlohmann::json;

class GameBackendTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        backend.mount(http.server());
        http.start();
    }

    // The answer to a command, with the sequence and clock messages left out.
    Json post(const std::string& path, Json body) {
        body["sequence"] = ++sequence;
        httplib::Client client("127.0.0.1", http.port());
        const auto result = client.Post("/" + path, body.dump(), "application/json");
        if (!result || result->status != 200) return Json();
        Json answer = Json::parse(result->body, nullptr, false);
        if (!answer.is_array() || answer.size() < 2) return Json();
        EXPECT_EQ(answer[0].value("_type", ""), "sequence");
        EXPECT_EQ(answer[1].value("_type", ""), "serversync");
        answer.erase(answer.begin(), answer.begin() + 2);
        return answer;
    }
    static std::vector<std::string> types(const Json& messages) {
        std::vector<std::string> names;
        for (const Json& message : messages) {
            names.push_back(message.is_object() ? message.value("_type", "?") : "not a message");
        }
        return names;
    }

    devbackend::GameBackend backend{{}};
    support::HttpTestServer http;
    long long sequence = 0;
};

TEST_F(GameBackendTest, EachAnswerIsAListOfWholeMessages) {
    const std::string password(64, 'p');
    const Json registration = post("register", {{"password", password}});
    ASSERT_EQ(types(registration), std::vector<std::string>{"registration"}) << registration;
    const Json id = registration[0]["userid"];

    EXPECT_EQ(types(post("login", {{"userid", id}, {"password", "wrong"}})), std::vector<std::string>{"error"});
    EXPECT_EQ(types(post("login", {{"userid", id}})), std::vector<std::string>{"error"});
    const Json login = post("login", {{"userid", id}, {"password", password}});
    ASSERT_EQ(types(login), std::vector<std::string>{"login"}) << login;
    const Json session = login[0]["sessionId"];

    struct Case {
        const char* path;
        Json body;
        const char* type;
    };
    const Case cases[] = {
        {"maintenance", Json::object(), "maintenance"},
        {"user/me", {{"sessionid", session}}, "user"},
        {"model/", {{"sessionid", session}}, "metadatamodel"},
        {"leagueInfo", {{"sessionid", session}}, "league_info"},
        {"leagueRules", {{"sessionid", session}}, "league_rules"},
        {"user/me/updateTrackingSession", {{"sessionid", session}}, "success"},
        // A potion drunk or bought gets no user record: the client counts it itself.
        {"user/me/inventory/stamina_potion/use", {{"sessionid", session}}, "success"},
        {"shop2/stamina_potion_1/buy", {{"sessionid", session}}, "buyed_items"},
        {"user/me", Json::object(), "error"},
        {"no/such/command", {{"sessionid", session}}, "error"},
    };
    for (const Case& c : cases) {
        const Json answer = post(c.path, c.body);
        EXPECT_EQ(types(answer), std::vector<std::string>{c.type}) << c.path << ": " << answer.dump().substr(0, 300);
    }
}

}  // namespace

namespace {

// A command that comes again with its account's sequence number (its answer was lost, or the
// client restarted while it was under way) is applied once and gets its first answer again; a
// refused one may come again and be applied then.
TEST_F(GameBackendTest, ARepeatedSequenceNumberIsAppliedOnce) {
    const std::string password(64, 'p');
    const Json id = post("register", {{"password", password}})[0]["userid"];
    const Json session = post("login", {{"userid", id}, {"password", password}})[0]["sessionId"];
    const auto xp = [&] { return post("user/me", {{"sessionid", session}})[0].value("xp", 0); };
    const int before = xp();
    const Json click = {{"sessionid", session},
                        {"questdata", Json{{"clicks", 1}, {"clickmoney", 1}}.dump()}};
    const long long number = sequence + 1;
    const Json first = post("quest2/q1_1/click", click);
    const int once = xp();
    ASSERT_GT(once, before) << first;
    for (int again = 0; again < 2; ++again) {
        sequence = number - 1;
        EXPECT_EQ(post("quest2/q1_1/click", click), first);
    }
    sequence += 10;
    EXPECT_EQ(xp(), once);

    // A refusal applied nothing: the same number may come again and be applied.
    const long long refused = sequence + 1;
    EXPECT_EQ(types(post("quest2/q1_1/click", {{"sessionid", session}, {"questdata", "{}"}})),
              std::vector<std::string>{"error"});
    sequence = refused - 1;
    post("quest2/q1_1/click", click);
    EXPECT_GT(xp(), once);
}

}  // namespace

namespace {

// A client killed before it stored its new account registers again with the same password and
// gets that account; another password makes another account.
TEST_F(GameBackendTest, ARegistrationAgainWithItsPasswordGetsTheSameAccount) {
    const std::string password(64, 'p');
    const Json first = post("register", {{"password", password}});
    ASSERT_EQ(types(first), std::vector<std::string>{"registration"}) << first;
    EXPECT_EQ(post("register", {{"password", password}}), first);
    const Json other = post("register", {{"password", std::string(64, 'q')}});
    ASSERT_EQ(types(other), std::vector<std::string>{"registration"}) << other;
    EXPECT_NE(other[0]["userid"], first[0]["userid"]);
    EXPECT_EQ(types(post("login", {{"userid", first[0]["userid"]}, {"password", password}})),
              std::vector<std::string>{"login"});
}

}  // namespace

namespace {

// The configured large account: new accounts hold that many distinct cards, and the model answer
// is grown to that size with templates of ids of their own.
TEST_F(GameBackendTest, ALargeAccountHoldsItsCardsAndGetsAModelOfItsSize) {
    httplib::Client control("127.0.0.1", http.port());
    ASSERT_TRUE(control.Post("/_control/config", Json{{"newAccountCards", 700}, {"modelMegabytes", 2}}.dump(), "application/json"));
    const std::string password(64, 'p');
    const Json id = post("register", {{"password", password}})[0]["userid"];
    const Json session = post("login", {{"userid", id}, {"password", password}})[0]["sessionId"];

    const Json cards = post("user/me/cards/", {{"sessionid", session}})[0]["cards"];
    std::set<std::string> ids;
    for (const Json& card : cards) ids.insert(card.at("id").get<std::string>());
    EXPECT_EQ(ids.size(), 700u);

    const Json model = post("model/", {{"sessionid", session}})[0];
    const std::size_t size = model.dump().size();
    EXPECT_GE(size, 2'000'000u);
    EXPECT_LT(size, 2'050'000u);
    std::set<std::string> templates;
    for (const Json& tmpl : model["card_templates"]) templates.insert(tmpl.at("id").get<std::string>());
    EXPECT_EQ(templates.size(), model["card_templates"].size());
}

}  // namespace
