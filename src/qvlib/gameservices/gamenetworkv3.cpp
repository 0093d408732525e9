#include "qvlib/gameservices/gamenetworkv3.h"

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace qvlib::gameservices {

namespace {
using Slot = platform::Singleton<GameNetworkV3>;
}  // namespace

GameNetworkV3& GameNetworkV3::getInstance() {
    return Slot::get([] { return new GameNetworkV3(); });
}

void GameNetworkV3::resetForTests() { Slot::reset(); }

void GameNetworkV3::signIn(std::function<void(bool signedIn)> callback) {
    const bool result = signInResult_;
    platform::runtime::Runtime::getInstance().performWithDelay(1, [callback = std::move(callback), result] {
        getInstance().loggedIn_ = result;
        if (callback) callback(result);
    });
}

void GameNetworkV3::showLeaderboard() {
    if (loggedIn_) ++leaderboardsShown_;
}

void GameNetworkV3::showAchievements() {
    if (loggedIn_) ++achievementsShown_;
}

void GameNetworkV3::setLeaderboardScore(const std::string& leaderboardId, double score, const Done& done) {
    if (loggedIn_) scores_.push_back({{"leaderboardId", leaderboardId}, {"score", score}});
    if (done) done(loggedIn_);
}

void GameNetworkV3::unlockAchievement(const std::string& achievementId, double percentComplete,
                                      bool showsCompletionBanner, const Done& done) {
    if (loggedIn_)
        achievements_.push_back({{"achievementId", achievementId},
                                 {"percentComplete", percentComplete},
                                 {"showsCompletionBanner", showsCompletionBanner}});
    if (done) done(loggedIn_);
}

}  // namespace qvlib::gameservices
