// The game service (Game Center, Google Play Games). The desktop has none: the fake here is
// unavailable unless told otherwise, ends a sign-in on the next tick with the chosen result
// and keeps the achievements and scores it is given.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    const std::vector<Value>& unlockedAchievements() const { return achievements_; }
    const std::vector<Value>& reportedScores() const { return scores_; }

    // --- the fake's controls ---
    void setAvailable(bool available) { available_ = available; }
    void setSignInResult(bool signedIn) { signInResult_ = signedIn; }
    void setConnected(std::optional<bool> connected) { connected_ = connected; }

private:
    GameNetworkV3() = default;
    bool available_ = false;
    bool loggedIn_ = false;
    bool signInResult_ = false;
    std::optional<bool> connected_;
    std::vector<Value> achievements_;
    std::vector<Value> scores_;
};

}  // namespace qvlib::gameservices
