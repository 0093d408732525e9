/*
 * Simulates a cloud account whose sign-in and sign-out both finish through answer(), scheduled on
 * the object's lifetime_. Account changes take a separate path: setAccount() stores the record and
 * notifies the observers before it returns.
 */
#include "qvlib/gameservices/cloudv3.h"

#include <algorithm>

#include "platform/singleton.h"

namespace qvlib::gameservices {

namespace {
using CloudVSlot = platform::Singleton<CloudV3>;
}  // namespace

CloudV3& CloudV3::getInstance() {
    return CloudVSlot::get([] { return new CloudV3(); });
}

void CloudV3::resetForTests() { CloudVSlot::reset(); }

void CloudV3::addObserver(const Observer& observer) {
    // Compares the shared pointers, not the functions behind them, so a caller must pass the same
    // pointer to be recognised as registered.
    if (!observer || std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
    observers_.push_back(observer);
}

void CloudV3::answer(const std::function<void(bool signedIn)>& callback, bool result) {
    // The state is set first so that a callback asking isLoggedIn() sees the new result.
    setSignedIn(result);
    if (callback) callback(result);
}

// The answers come on the next tick.
void CloudV3::signIn(std::function<void(bool signedIn)> callback) {
    lifetime_.performWithDelay(1, *this, &CloudV3::answer, std::move(callback), signInResult_);
}

void CloudV3::signOut(std::function<void(bool signedIn)> callback) {
    lifetime_.performWithDelay(1, *this, &CloudV3::answer, std::move(callback), false);
}

void CloudV3::setAccount(std::optional<Value> account) {
    account_ = std::move(account);
    // Iterating over a copy lets an observer call addObserver() without invalidating the loop; the
    // newcomer hears from the next change on.
    const auto observers = observers_;
    for (const auto& observer : observers) (*observer)();
}

}  // namespace qvlib::gameservices
