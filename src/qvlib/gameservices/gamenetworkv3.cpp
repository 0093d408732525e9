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

}  // namespace qvlib::gameservices
