#include "qvlib/gameservices/gamenetworkv3.h"

#include "platform/runtime/runtime.h"

namespace qvlib::gameservices {

namespace {
std::unique_ptr<GameNetworkV3>& slot() {
    static std::unique_ptr<GameNetworkV3> instance;
    return instance;
}
}  // namespace

GameNetworkV3& GameNetworkV3::getInstance() {
    if (!slot()) slot().reset(new GameNetworkV3());
    return *slot();
}

void GameNetworkV3::resetForTests() { slot().reset(); }

void GameNetworkV3::signIn(std::function<void(bool signedIn)> callback) {
    const bool result = signInResult_;
    platform::runtime::Runtime::getInstance().performWithDelay(1, [callback = std::move(callback), result] {
        getInstance().loggedIn_ = result;
        if (callback) callback(result);
    });
}

}  // namespace qvlib::gameservices
