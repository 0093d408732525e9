#include "qvlib/gameservices/cloudv3.h"

#include <algorithm>

#include "platform/runtime/runtime.h"
#include "platform/singleton.h"

namespace qvlib::gameservices {

namespace {
using Slot = platform::Singleton<CloudV3>;
}  // namespace

CloudV3& CloudV3::getInstance() {
    return Slot::get([] { return new CloudV3(); });
}

void CloudV3::resetForTests() { Slot::reset(); }

void CloudV3::addObserver(const Observer& observer) {
    if (!observer || std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
    observers_.push_back(observer);
}

namespace {

// Ends a sign-in or sign-out on the next tick: the fake's state changes, then the caller hears.
void answerSoon(std::function<void(bool signedIn)> callback, bool result) {
    platform::runtime::Runtime::getInstance().performWithDelay(1, [callback = std::move(callback), result] {
        CloudV3::getInstance().setSignedIn(result);
        if (callback) callback(result);
    });
}

}  // namespace

void CloudV3::signIn(std::function<void(bool signedIn)> callback) { answerSoon(std::move(callback), signInResult_); }

void CloudV3::signOut(std::function<void(bool signedIn)> callback) { answerSoon(std::move(callback), false); }

void CloudV3::setAccount(std::optional<Value> account) {
    account_ = std::move(account);
    const auto observers = observers_;
    for (const auto& observer : observers) (*observer)();
}

}  // namespace qvlib::gameservices
