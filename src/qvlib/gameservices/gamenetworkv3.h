// The game service (Game Center, Google Play Games). The desktop has none: the fake here is
// unavailable unless told otherwise, ends a sign-in on the next tick with the chosen result
// and keeps the achievements and scores it is given. While signed in it counts the times its
// leaderboards and achievements were asked to show (the desktop has no screen of its own for
// them) and takes scores and achievements by id; while signed out it does nothing with them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace qvlib::gameservices {

class GameNetworkV3 {
public:
    static GameNetworkV3& getInstance();
    static void resetForTests();

    bool isAvailable() const { return available_; }
    bool isLoggedIn() const { return loggedIn_; }
    // The platform's answer whether the game network is connected: true, false or none.
    std::optional<bool> isConnected() const { return connected_; }
    // The callback runs when the sign-in ends, whatever its result.
    void signIn(std::function<void(bool signedIn)> callback);

    void unlockAchievement(const Value& achievement) { achievements_.push_back(achievement); }
    void setHighScore(const Value& score) { scores_.push_back(score); }
    void showLeaderboard();
    void showAchievements();
    using Done = std::function<void(bool sent)>;
    // Each records {leaderboardId, score} or {achievementId, percentComplete, showsCompletionBanner}
    // among the scores or achievements while signed in; `done` hears whether it was sent.
    void setLeaderboardScore(const std::string& leaderboardId, double score, const Done& done = {});
    void unlockAchievement(const std::string& achievementId, double percentComplete, bool showsCompletionBanner,
                           const Done& done = {});
    int leaderboardsShown() const { return leaderboardsShown_; }
    int achievementsShown() const { return achievementsShown_; }
    const std::vector<Value>& unlockedAchievements() const { return achievements_; }
    const std::vector<Value>& reportedScores() const { return scores_; }

    // --- the fake's controls ---
    void setAvailable(bool available) { available_ = available; }
    void setSignInResult(bool signedIn) { signInResult_ = signedIn; }
    void setConnected(std::optional<bool> connected) { connected_ = connected; }
    void setLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

private:
    GameNetworkV3() = default;
    void answerSignIn(const std::function<void(bool signedIn)>& callback, bool result);

    bool available_ = false;
    bool loggedIn_ = false;
    bool signInResult_ = false;
    std::optional<bool> connected_;
    std::vector<Value> achievements_;
    std::vector<Value> scores_;
    int leaderboardsShown_ = 0;
    int achievementsShown_ = 0;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::gameservices
