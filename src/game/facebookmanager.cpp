/*
 * Binds two event sources, the Graph client and the backend, to handlers set up once in the
 * constructor, and passes their reports on as the manager's own events. Requests that carry the
 * access token go the other way; some are skipped without a token, others then send an empty
 * string. Handlers that change the portrait or a stored value do so before they emit, so a
 * listener reading it back sees the new state. Friend popups wait in a list until a screen asks
 * for them, while finished requests are queued as overlays on arrival, except on Windows.
 */
#include "game/facebookmanager.h"

#include <memory>

#include "appversion.h"
#include "game/usermanager.h"
#include "platform/native/alerts.h"
#include "platform/singleton.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/utils/util.h"
#include "server/remoteassetmanager.h"
#include "server/server.h"
#include "ui/common/nav_controllerv3.h"

namespace game {

namespace {

using qvlib::EventDispatcher;
using qvlib::utils::Util;

constexpr const char* popupOverlay = "ui.screens.overlays.facebook_popup_overlay";
constexpr const char* finishedRequestOverlay = "ui.screens.overlays.facebook_finished_request_overlay";
constexpr std::size_t schemeLength = 8;  // "https://"

using FacebookManagerSlot = platform::Singleton<FacebookManager>;

using server::backend;

// Null and the empty string count as missing; 0, false and an empty list still count as given.
bool isGiven(const Value& value) { return !value.is_null() && !(value.is_string() && value.get<std::string>().empty()); }

}  // namespace

FacebookManager& FacebookManager::getInstance() {
    // The constructor is private, so the slot gets a lambda written inside a member, which may
    // call it.
    return FacebookManagerSlot::get([] { return new FacebookManager(); });
}

void FacebookManager::resetForTests() { FacebookManagerSlot::reset(); }

qvlib::facebook::graph::Facebook& FacebookManager::client() {
    return qvlib::facebook::graph::Facebook::getInstance(appversion::get().facebookAppID);
}

// The listener finds a handler by the event's name plus "Handler", so "login" is answered by
// "loginHandler". Each name must therefore appear both in a handler registration and in a
// subscription list; a new event needs both.
FacebookManager::FacebookManager() {
    const auto handle = [this](const char* event, void (FacebookManager::*handler)(const Value&)) {
        listener_.setHandler(std::string(event) + "Handler",
                             [this, handler](EventDispatcher&, const Value& data) { (this->*handler)(data); });
    };
    handle("login", &FacebookManager::onLogin);
    handle("logout", &FacebookManager::onLogout);
    handle("sendInvite", &FacebookManager::onSendInvite);
    for (const char* event : {"login", "logout", "sendInvite"}) listener_.subscribeTo(client(), event);

    handle("facebookPopupsReceived", &FacebookManager::onPopups);
    handle("facebookFinishedRequestsReceived", &FacebookManager::onFinishedRequests);
    handle("facebookFriendStatusReceived", &FacebookManager::onFriendStatus);
    handle("facebookError", &FacebookManager::onError);
    // These two are passed on unchanged and leave no state behind. The lambda may keep the bare
    // `event` pointer because it points at a string literal, which lives as long as the program.
    for (const char* event : {"facebookRewardReceived", "facebookRequestListReceived"}) {
        listener_.setHandler(std::string(event) + "Handler",
                             [this, event](EventDispatcher&, const Value& message) { emit(event, message); });
    }
    for (const char* event : {"facebookPopupsReceived", "facebookFinishedRequestsReceived", "facebookRewardReceived",
                              "facebookRequestListReceived", "facebookFriendStatusReceived", "facebookError"}) {
        listener_.subscribeTo(backend(), event);
    }
}

void FacebookManager::logout(Callback callback) {
    // Dropped before the client answers, whatever the result. The friends' quest positions stay
    // until the ended logout event reaches `onLogout`.
    friendPopups_ = Value::array();
    client().logout(std::move(callback));
}

void FacebookManager::getReward(const Value& requestId) {
    if (isGiven(requestId)) backend().sendFacebookGetReward(token(), requestId);
}

std::string FacebookManager::getProfilePictureRemoteAssetForId(const std::string& id) const {
    const std::string address = getProfilePictureUrlForId(id, pictureType, pictureSize, pictureSize);
    return server::RemoteAssetManager::getFbPrefix() + id + "|" +
           (address.size() > schemeLength ? address.substr(schemeLength) : std::string());
}

std::vector<std::string> FacebookManager::getProfilePictureUrlForIds(const std::vector<std::string>& ids) const {
    std::vector<std::string> addresses;
    addresses.reserve(ids.size());
    // One address per id in the same order, repeated ids included, with the default type and no
    // size.
    for (const auto& id : ids) addresses.push_back(getProfilePictureUrlForId(id));
    return addresses;
}

void FacebookManager::sendFacebookAccessToken(const std::function<void()>& callback) {
    // Logged out, the backend gets an empty string instead of no call. The callback takes no
    // result and runs as soon as the call returns, so it does not report an answer.
    backend().sendFacebookAccessToken(isLoggedIn() ? token() : std::string());
    if (callback) callback();
}

void FacebookManager::getFinishedFacebookRequest(const std::function<void()>& callback) {
    if (getAccessToken()) backend().requestFinishesdFacebookRequests(token());
    // Runs even when no token exists and nothing was requested, so a caller waiting on it is never
    // left hanging.
    if (callback) callback();
}

void FacebookManager::requestFacebookRequestList() { backend().requestFacebookRequestList(token()); }

void FacebookManager::requestFacebookFriendStatus() {
    if (getAccessToken()) backend().requestFacebookFriendStatus(token());
}

void FacebookManager::checkAndShowPopupForContext(const std::string& screenName) {
    if (Util::isWindows()) return;
    for (auto it = friendPopups_.begin(); it != friendPopups_.end(); ++it) {
        if (it->is_object() && it->value("context", Value()) == screenName) {
            // The copy must come before `erase`, which destroys the element and invalidates `it`;
            // the loop may not go on after that, hence the return. Removing the popup also means
            // that a later visit to the screen shows the next one.
            const Value popup = *it;
            friendPopups_.erase(it);
            ui::common::NavControllerV3::getInstance().queueOverlay(popupOverlay, {{"facebookPopup", popup}});
            return;
        }
    }
}

void FacebookManager::sendFacebookTrackingData(const Value& flow, const Value& context, const Value& action,
                                               const Value& userCount) {
    // Only the flow and the action are required; a null context or user count is sent as it is.
    if (!isGiven(flow) || !isGiven(action)) return;
    backend().sendTrackingEvent("facebook",
                                {{"flow", flow}, {"context", context}, {"action", action}, {"usercount", userCount}});
}

void FacebookManager::sendFacebookPopupDisplayed(const Value& popupId) { backend().sendFacebookDisplayedEvent(popupId); }

void FacebookManager::updatePortrait() {
    // An empty portrait lets the user manager show its default one.
    UserManager::getInstance().setPortrait(isLoggedIn() ? getProfilePicture() : std::string());
}

void FacebookManager::onLogin(const Value& event) {
    // Events of other phases are ignored, so the portrait changes and listeners hear of the login
    // only at its end.
    if (!isEnded(event)) return;
    updatePortrait();
    emit("facebookLoggedIn", event);
}

void FacebookManager::onLogout(const Value& event) {
    if (!isEnded(event)) return;
    updatePortrait();
    friendQuestStatus_ = Value::object();
    emit("facebookLoggedOut", event);
}

void FacebookManager::onSendInvite(const Value& event) {
    if (!isEnded(event)) return;
    emit("facebookInvitationSended");
    backend().sendStoreFriendInvite(token());
}

void FacebookManager::onPopups(const Value& message) {
    const Value& popups = message.value("popups", Value());
    // A new list replaces the old one whole, even when it is empty; a message without a list
    // leaves the waiting popups alone.
    if (popups.is_array()) friendPopups_ = popups;
    emit("facebookPopupsReceived", message);
}

void FacebookManager::onFinishedRequests(const Value& message) {
    const Value& requests = message.value("finishedRequests", Value());
    if (!Util::isWindows() && requests.is_array()) {
        for (const auto& request : requests) {
            ui::common::NavControllerV3::getInstance().queueOverlay(finishedRequestOverlay, {{"facebookPopup", request}});
        }
    }
    emit("facebookFinishedRequestsReceived", message);
}

void FacebookManager::onFriendStatus(const Value& message) {
    const Value& friends = message.value("friends", Value());
    // The event below carries no data, so listeners must fetch the positions from the manager,
    // which is why they are stored first.
    if (friends.is_object()) friendQuestStatus_ = friends;
    emit("facebookFriendStatusReceived");
}

void FacebookManager::onError(const Value& message) {
    // Read before the event goes out, since a listener could change the login state.
    const bool boundElsewhere = message.value("error", Value()) == "account_already_binded" && isLoggedIn();
    // The event goes out at once; the alert waits for the logout.
    emit("facebookError", message);
    if (!boundElsewhere) return;
    const Value params = message.value("params", Value::object());
    const std::string accountName =
        params.is_object() ? qvlib::logging::textForm(params.value("accountName", Value())) : std::string();
    // The name is captured by value because the callback may run after `message` is gone.
    logout([accountName](const Value&) {
        platform::native::Alerts::getInstance().show(
            _T("Wrong Facebook account"),
            _T("Sorry, you have already linked Zorvane with the Facebook account #user#.", {{"user", accountName}}),
            {_T("Ok")});
    });
}

}  // namespace game
