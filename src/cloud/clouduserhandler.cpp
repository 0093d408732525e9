/*
 * Compares the device cloud's user id with the local one and asks the lifecycle for a reset when
 * they differ. A comparison that finds no local user sets a flag, and the next login event repeats
 * it. Achievement and score events pass straight through without touching that flag.
 */
#include "cloud/clouduserhandler.h"

#include "platform/singleton.h"
#include "qvlib/gameservices/gamenetworkv3.h"
#include "server/lifecyclelink.h"
#include "server/server.h"

namespace cloud {

namespace {

using qvlib::gameservices::CloudV3;
using qvlib::gameservices::GameNetworkV3;
using server::ServerInterface;

using CloudUserHandlerSlot = platform::Singleton<CloudUserHandler>;

}  // namespace

CloudUserHandler& CloudUserHandler::getInstance() {
    // Created in a lambda of this member because the constructor is private.
    return CloudUserHandlerSlot::get([] { return new CloudUserHandler(); });
}

void CloudUserHandler::resetForTests() { CloudUserHandlerSlot::reset(); }

// The observer captures this object, so it may be called only while the object lives.
CloudUserHandler::CloudUserHandler()
    : observer_(std::make_shared<const std::function<void()>>([this] { cloudDataUpdated(); })) {
    setHandler("loginHandler", [this](qvlib::EventDispatcher&, const Value&) {
        if (waitingForLogin_) cloudDataUpdated();
    });
    // The event carries the backend's `achievements` message, whose field of the same name lists them.
    setHandler("achievementsUnlockedHandler", [](qvlib::EventDispatcher&, const Value& message) {
        // Takes the message or a bare list; anything else is dropped.
        const Value& list = message.is_object() ? message.value("achievements", Value()) : message;
        if (!list.is_array()) return;
        for (const Value& achievement : list) GameNetworkV3::getInstance().unlockAchievement(achievement);
    });
    setHandler("leaderboardScoreUpdatedHandler",
               [](qvlib::EventDispatcher&, const Value& data) { GameNetworkV3::getInstance().setHighScore(data); });
    auto& backend = ServerInterface::getInstance();
    for (const char* event : {"login", "achievementsUnlocked", "leaderboardScoreUpdated"}) subscribeTo(backend, event);
}

void CloudUserHandler::cloudDataUpdated() {
    const auto& account = CloudV3::getInstance().getAccount();
    if (!account || !account->is_object() || !account->contains("userId")) return;
    const auto& localUser = ServerInterface::getInstance().getUserId();
    if (!localUser) {
        waitingForLogin_ = true;
        return;
    }
    waitingForLogin_ = false;
    const Value& cloudUser = (*account)["userId"];
    // A numeric id is compared by its JSON text, so 42 matches "42"; otherwise the difference in
    // type alone would cause a reset.
    const std::string cloudUserText = cloudUser.is_string() ? cloudUser.get<std::string>() : cloudUser.dump();
    if (cloudUserText == *localUser) return;
    // Without a lifecycle to move nothing happens, and only another cloud update repeats the
    // comparison, as the flag is already cleared.
    if (auto* lifecycle = server::LifecycleLink::forMove("reset")) lifecycle->reset();
}

}  // namespace cloud
