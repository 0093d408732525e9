// The local backend's game protocol over HTTP: every answer is a list of whole messages, the
// command's own after the sequence and the clock, whichever compiler built it.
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
        {"user/me", Json::object(), "error"},
        {"no/such/command", {{"sessionid", session}}, "error"},
    };
    for (const Case& c : cases) {
        const Json answer = post(c.path, c.body);
        EXPECT_EQ(types(answer), std::vector<std::string>{c.type}) << c.path << ": " << answer.dump().substr(0, 300);
    }
}

}  // namespace
