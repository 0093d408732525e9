/*
 * Simulates a game service around one flag, loggedIn_, which a finished sign-in sets and the
 * methods here check before recording anything. Sign-in ends later through answerSignIn(), whereas
 * scores and achievements are recorded and reported to their callback before the call returns.
 */
#include "qvlib/gameservices/gamenetworkv3.h"

#include "platform/singleton.h"

namespace qvlib::gameservices {

namespace {
using GameNetworkVSlot = platform::Singleton<GameNetworkV3>;
}  // namespace

GameNetworkV3& GameNetworkV3::getInstance() {
    return GameNetworkVSlot::get([] { return new GameNetworkV3(); });
}

void GameNetworkV3::resetForTests() { GameNetworkVSlot::reset(); }

// The answer comes on the next tick.
void GameNetworkV3::signIn(std::function<void(bool signedIn)> callback) {
    lifetime_.performWithDelay(1, *this, &GameNetworkV3::answerSignIn, std::move(callback), signInResult_);
}

void GameNetworkV3::answerSignIn(const std::function<void(bool signedIn)>& callback, bool result) {
    // Stored before the callback runs, so the callback can already send scores or unlock
    // achievements.
    loggedIn_ = result;
    if (callback) callback(result);
}

void GameNetworkV3::showLeaderboard() {
    if (loggedIn_) ++leaderboardsShown_;
}

void GameNetworkV3::showAchievements() {
    if (loggedIn_) ++achievementsShown_;
}

// While signed out the score is dropped, not queued for a later sign-in, and `done` hears false.
void GameNetworkV3::setLeaderboardScore(const std::string& leaderboardId, double score, const Done& done) {
    if (loggedIn_) scores_.push_back({{"leaderboardId", leaderboardId}, {"score", score}});
    if (done) done(loggedIn_);
}

// Repeated unlocks of one id add separate records, and the percentage is kept as given.
void GameNetworkV3::unlockAchievement(const std::string& achievementId, double percentComplete,
                                      bool showsCompletionBanner, const Done& done) {
    if (loggedIn_)
        achievements_.push_back({{"achievementId", achievementId},
                                 {"percentComplete", percentComplete},
                                 {"showsCompletionBanner", showsCompletionBanner}});
    if (done) done(loggedIn_);
}

}  // namespace qvlib::gameservices
