// The game's one door to the social network: it wraps the Graph client for login, logout,
// profile, invitations and profile pictures, hands the client's access token to the backend,
// keeps the backend's friend popups and the friends' quest positions, queues the friend popups
// as overlays and re-emits the backend's social messages as its own events:
//
//   "facebookLoggedIn", "facebookLoggedOut"  the client's ended login/logout event
//   "facebookInvitationSended"               no data
//   "facebookPopupsReceived", "facebookFinishedRequestsReceived", "facebookRewardReceived",
//   "facebookRequestListReceived", "facebookError"   the backend's message
//   "facebookFriendStatusReceived"           no data
//
// Nothing is stored: the client keeps the login state and the token.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/eventlistener.h"
#include "qvlib/facebook/graph/facebook.h"
#include "qvlib/value.h"

namespace game {

class FacebookManager : public qvlib::EventDispatcher {
public:
    using Callback = qvlib::facebook::graph::Facebook::Callback;
    static constexpr const char* pictureType = "square";
    static constexpr int pictureSize = 100;

    static FacebookManager& getInstance();
    static void resetForTests();

    // --- the client's operations ---
    void login(Callback callback = {}) { client().login(std::move(callback)); }
    // Logs the client out, then calls back with its result; the friend popups are dropped at once.
    void logout(Callback callback = {});
    void getProfile(Callback callback) { client().getProfile(std::move(callback)); }
    void getFriends(Callback callback) { client().getFriends(std::move(callback)); }
    void setAutoLogin(bool flag) { client().setAutoLogin(flag); }
    void sendInvite(Callback callback, const Value& parameters) { client().sendInvite(std::move(callback), parameters); }
    const std::optional<std::string>& getAccessToken() const { return client().getAccessToken(); }
    bool isLoggedIn() const { return client().isLoggedIn(); }
    std::string getProfilePicture(const std::string& type = pictureType) const {
        return client().getProfilePictureUrl(type);
    }
    std::string getProfilePictureUrlForId(const std::string& id, const std::string& type = pictureType,
                                          std::optional<int> width = std::nullopt,
                                          std::optional<int> height = std::nullopt) const {
        return client().getProfilePictureUrlForId(id, type, width, height);
    }

    // --- own operations ---
    void getReward(const Value& requestId);
    // "fbimg://" id "|" the picture address without its scheme.
    std::string getProfilePictureRemoteAssetForId(const std::string& id) const;
    std::string getProfilePictureRemoteAsset() const { return getProfilePictureRemoteAssetForId("me"); }
    std::vector<std::string> getProfilePictureUrlForIds(const std::vector<std::string>& ids) const;
    void sendFacebookAccessToken(const std::function<void()>& callback = {});
    void getFinishedFacebookRequest(const std::function<void()>& callback = {});
    void requestFacebookRequestList();
    void requestFacebookFriendStatus();
    // Queues the first friend popup of that screen, at most one per call.
    void checkAndShowPopupForContext(const std::string& screenName);
    void sendFacebookTrackingData(const Value& flow, const Value& context, const Value& action, const Value& userCount);
    void sendFacebookPopupDisplayed(const Value& popupId);
    const Value& getFriendQuestStatus() const { return friendQuestStatus_; }
    const Value& getFriendPopups() const { return friendPopups_; }

private:
    FacebookManager();
    static qvlib::facebook::graph::Facebook& client();
    static bool isEnded(const Value& event) { return event.value("phase", "") == "ended"; }
    std::string token() const { return getAccessToken().value_or(""); }
    void updatePortrait();
    void onLogin(const Value& event);
    void onLogout(const Value& event);
    void onSendInvite(const Value& event);
    void onPopups(const Value& message);
    void onFinishedRequests(const Value& message);
    void onFriendStatus(const Value& message);
    void onError(const Value& message);

    // Receives the client's and the backend client's events.
    qvlib::EventListener listener_;
    Value friendPopups_ = Value::array();
    Value friendQuestStatus_ = Value::object();
};

}  // namespace game
