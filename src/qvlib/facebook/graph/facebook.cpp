/*
 * Answers login, profile, friends and invitation requests from a script held in memory, with no
 * network call. login() takes its token from the script, and that token is the whole login state:
 * event() and the request methods read it through isLoggedIn(). Results go to the caller's
 * callback, and login, logout and a successful invitation are also emitted as events. Callbacks
 * run before the method returns.
 */
#include "qvlib/facebook/graph/facebook.h"

#include "platform/singleton.h"
#include "qvlib/settings/settingsmanager.h"

namespace qvlib::facebook::graph {

namespace {

constexpr const char* graphAddress = "https://graph.facebook.com/v2.0/";

using FacebookSlot = platform::Singleton<Facebook>;

}  // namespace

Facebook& Facebook::getInstance(const std::string& appId) {
    return FacebookSlot::get([&] { return new Facebook(appId); });
}

void Facebook::resetForTests() { FacebookSlot::reset(); }

Facebook::Facebook(std::string appId) : appId_(std::move(appId)) {
    auto& settings = qvlib::settings::SettingsManager::getInstance();
    if (!settings.areSettingsLoaded()) settings.loadSettings();
}

// Reads the login state at the moment of the call, so callers change token_ first and build the
// event afterwards.
Value Facebook::event(const std::string& name, const std::string& phase) const {
    return {{"name", name}, {"phase", phase}, {"isLoggedIn", isLoggedIn()}, {"isError", false}};
}

void Facebook::login(Callback callback) {
    // A repeated login answers only its own callback; no event is emitted and the token stays.
    if (isLoggedIn()) {
        if (callback) callback(event("login", "ended"));
        return;
    }
    emit("login", event("login", "began"));
    // Without a script, or with an empty token in it, token_ stays unset, so the ended event
    // carries isLoggedIn false and isError true.
    if (script_ && !script_->accessToken.empty()) token_ = script_->accessToken;
    Value ended = event("login", "ended");
    ended["isError"] = !isLoggedIn();
    emit("login", ended);
    if (callback) callback(ended);
}

void Facebook::logout(Callback callback) {
    token_.reset();
    const Value ended = event("logout", "ended");
    if (callback) callback(ended);
    emit("logout", ended);
}

// The member pointer picks which scripted reply to hand over, so profile and friends share one
// login check.
void Facebook::answerGraph(const Callback& callback, Value Script::*field) const {
    if (!callback) return;
    if (!isLoggedIn() || !script_) {
        callback({{"isError", true}, {"error", "not logged in"}});
        return;
    }
    callback((*script_).*field);
}

void Facebook::getProfile(Callback callback) { answerGraph(callback, &Script::profile); }

void Facebook::getFriends(Callback callback) { answerGraph(callback, &Script::friends); }

void Facebook::sendInvite(Callback callback, const Value& parameters) {
    (void)parameters;  // the native request dialog would show them
    // A refused invitation reaches the callback alone; listeners hear only of successful ones.
    if (!isLoggedIn() || !script_) {
        if (callback) callback({{"name", "sendInvite"}, {"phase", "ended"}, {"isError", true}});
        return;
    }
    Value ended = event("sendInvite", "ended");
    // Entries absent from the scripted invitation become null for "request" and an empty array for
    // "to".
    ended["request"] = script_->invitation.value("request", Value());
    ended["to"] = script_->invitation.value("to", Value::array());
    if (callback) callback(ended);
    emit("sendInvite", ended);
}

std::string Facebook::getProfilePictureUrl(const std::string& type, std::optional<int> width,
                                           std::optional<int> height) const {
    return getProfilePictureUrlForId("me", type, width, height);
}

// With id "me", an empty type, width 50 and no height, a logged-out client yields the path
// "me/picture?type=square&width=50". While logged in the address also contains the access token,
// so handle it as confidentially as the token.
std::string Facebook::getProfilePictureUrlForId(const std::string& id, const std::string& type,
                                                std::optional<int> width, std::optional<int> height) const {
    std::string url = graphAddress + id + "/picture?type=" + (type.empty() ? "square" : type);
    if (width) url += "&width=" + std::to_string(*width);
    if (height) url += "&height=" + std::to_string(*height);
    if (token_) url += "&access_token=" + *token_;
    return url;
}

}  // namespace qvlib::facebook::graph
