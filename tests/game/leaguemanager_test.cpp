/*
 * Feeds the league manager events as if from the backend and checks what it passes on, what it
 * stores and when its end timer fires. An active league info starts the timer in place of an
 * earlier one; when it runs out, the league turns inactive, a new info is requested and
 * leagueFinished is emitted.
 */
#include <string>
#include <vector>

#include "game/leaguemanager.h"
#include "platform/runtime/runtime.h"
#include "server/server.h"
#include "support/fixture.h"

namespace {

using game::LeagueManager;
using platform::runtime::Runtime;

class LeagueManagerTest : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* event : {"leagueInfoReceived", "leagueListReceived", "leagueRewardsReceived", "leagueFinished"}) {
            // The handler is registered under the event's name plus "Handler", while the
            // subscription uses the bare name; the two must agree for `heard` to fill.
            listener_.setHandler(std::string(event) + "Handler",
                                 [this, event](qvlib::EventDispatcher&, const Value& data) { heard.push_back({event, data}); });
            listener_.subscribeTo(leagues(), event);
        }
    }

    LeagueManager& leagues() { return LeagueManager::getInstance(); }
    server::ServerInterface& backend() { return server::ServerInterface::getInstance(); }
    double now() const { return static_cast<double>(Runtime::getInstance().wallClockSeconds()); }

    void leagueInfo(bool active, double timeout) {
        backend().emit("leagueInfoReceived", {{"_type", "league_info"}, {"activeLeague", active}, {"timeout", timeout}});
    }

    qvlib::EventListener listener_;
    std::vector<std::pair<std::string, Value>> heard;
};

TEST_F(LeagueManagerTest, TheEndTimerFiresAtTheLeaguesEnd) {
    leagueInfo(true, now() + 100);
    EXPECT_TRUE(leagues().isLeagueActive());
    EXPECT_EQ(leagues().getLocalizedLeagueTimeout(), now() + 100);
    const std::size_t held = backend().heldCommandCount();
    // The league ends in 100 s, so one millisecond is left and only the info event has been heard.
    // The long advance further down shows that the timer does not repeat.
    Runtime::getInstance().advance(99'999);
    EXPECT_EQ(heard.size(), 1u);
    Runtime::getInstance().advance(1);
    EXPECT_FALSE(leagues().isLeagueActive());
    EXPECT_EQ(backend().heldCommandCount(), held + 1);  // the league info request
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, "leagueFinished");
    Runtime::getInstance().advance(200'000);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(LeagueManagerTest, ATimeoutInThePastFiresAtOnceAndOnlyTheLatestTimerRuns) {
    leagueInfo(true, now() + 50);
    leagueInfo(true, now() - 10);
    Runtime::getInstance().advance(1);
    // Goes past the 50 s of the first timer: a second leagueFinished would mean it was not
    // cancelled.
    Runtime::getInstance().advance(100'000);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& e) { return e.first == "leagueFinished"; }), 1);
}

TEST_F(LeagueManagerTest, AnInactiveLeagueInfoKeepsTheRunningTimer) {
    leagueInfo(true, now() + 10);
    leagueInfo(false, now() + 1000);
    EXPECT_FALSE(leagues().isLeagueActive());
    // The second info cleared the active flag, yet the end is still reported after the first
    // info's 10 s, not after 1000 s.
    Runtime::getInstance().advance(10'000);
    EXPECT_EQ(heard.back().first, "leagueFinished");
}

TEST_F(LeagueManagerTest, ListsAndRewardsCarryTheLatestRequestsSequence) {
    leagueInfo(false, now());
    leagues().requestLeague();  // held before login: no number
    backend().emit("leagueListReceived", {{"_type", "leaguelist"}, {"players", Value::array()}});
    // A list alone marks the league active, though the last info said it was not.
    EXPECT_TRUE(leagues().isLeagueActive());
    EXPECT_TRUE(heard.back().second["leagueRequestSequenceNumber"].is_null());
    // The names differ by one letter: leagueRewardReceived from the backend is passed on as
    // leagueRewardsReceived.
    backend().emit("leagueRewardReceived", {{"_type", "league_rewards"}, {"rank", 3}});
    EXPECT_EQ(heard.back().first, "leagueRewardsReceived");
    EXPECT_EQ(heard.back().second["rank"], 3);
}

TEST_F(LeagueManagerTest, RankingPointsAreThePlayersOwnEntry) {
    EXPECT_EQ(leagues().getLocalizedLeagueTimeout(), std::nullopt);
    backend().overwriteUser({{"userId", "42"}, {"password", "p"}, {"userName", "n"}});
    // The user's id is the text "42" and the entry's the number 42; they still have to match for
    // the 30 points to be found.
    backend().emit("leagueListReceived", {{"players", {{{"id", 7}, {"leaguePoints", 1}}, {{"id", 42}, {"leaguePoints", 30}}}}});
    EXPECT_EQ(leagues().getCurrentRankingPoints(), 30);
}

}  // namespace
