// The device cloud (iCloud on iOS, Google cloud save on Android). The desktop has none: the
// fake here reports itself unavailable unless told otherwise, holds an account record that
// tests set, and ends a sign-in on the next tick with the chosen result (false unless told
// otherwise), which is then its signed-in state; a sign-out ends on the next tick with false.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/lifetime.h"
#include "qvlib/value.h"

namespace qvlib::gameservices {

class CloudV3 {
public:
    using Observer = std::shared_ptr<const std::function<void()>>;

    static CloudV3& getInstance();
    static void resetForTests();

    bool isAvailable() const { return available_; }
    // A function already registered is not added again.
    void addObserver(const Observer& observer);
    // Starts the synchronisation; the observers hear of every change of the cloud's data.
    void init() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    void signIn(std::function<void(bool signedIn)> callback);
    void signOut(std::function<void(bool signedIn)> callback);
    bool isLoggedIn() const { return loggedIn_; }

    // The game account the cloud holds {userId, password, userName}, absent when none.
    const std::optional<Value>& getAccount() const { return account_; }

    // --- the fake's controls ---
    void setAvailable(bool available) { available_ = available; }
    void setSignInResult(bool signedIn) { signInResult_ = signedIn; }
    void setSignedIn(bool signedIn) { loggedIn_ = signedIn; }
    // Replaces the cloud's account and tells the observers.
    void setAccount(std::optional<Value> account);

private:
    CloudV3() = default;
    // Ends a sign-in or sign-out: the fake's state changes, then the caller hears.
    void answer(const std::function<void(bool signedIn)>& callback, bool result);

    bool available_ = false;
    bool initialized_ = false;
    bool signInResult_ = false;
    bool loggedIn_ = false;
    std::optional<Value> account_;
    std::vector<Observer> observers_;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::gameservices
