// The social-network (Graph) client: login state, access token, profile, friends, invitations
// and profile-picture addresses. The desktop has no native social login, so a login ends
// "not logged in" with an error; tests script what the native dialog would answer.
//
// Events ("login", "logout", "sendInvite") carry {name, phase ("began" or "ended"), isLoggedIn,
// isError} and, for an ended invitation, {request, to}. The token is kept in memory only and
// never logged.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::facebook::graph {

class Facebook : public qvlib::EventDispatcher {
public:
    using Callback = std::function<void(const Value& result)>;

    // What the native dialogs and the Graph would answer.
    struct Script {
        std::string accessToken;            // handed out by a login; empty: the login fails
        Value profile = Value::object();    // the object "me"
        Value friends = Value::array();     // "me/friends"
        Value invitation = Value::object(); // {request, to} of a sent invitation
    };

    // Made on the first call with the app id; creating it loads the settings store.
    static Facebook& getInstance(const std::string& appId = {});
    static void resetForTests();

    // From now on the native dialogs answer as scripted (none: as on the desktop).
    void setScript(std::optional<Script> script) { script_ = std::move(script); }

    void login(Callback callback = {});
    void logout(Callback callback = {});
    bool isLoggedIn() const { return token_.has_value(); }
    const std::optional<std::string>& getAccessToken() const { return token_; }
    void setAutoLogin(bool flag) { autoLogin_ = flag; }
    bool getAutoLogin() const { return autoLogin_; }
    void getProfile(Callback callback);
    void getFriends(Callback callback);
    void sendInvite(Callback callback, const Value& parameters);
    std::string getProfilePictureUrl(const std::string& type = "square", std::optional<int> width = std::nullopt,
                                     std::optional<int> height = std::nullopt) const;
    std::string getProfilePictureUrlForId(const std::string& id, const std::string& type = "square",
                                          std::optional<int> width = std::nullopt,
                                          std::optional<int> height = std::nullopt) const;

    const std::string& appId() const { return appId_; }

private:
    explicit Facebook(std::string appId);
    Value event(const std::string& name, const std::string& phase) const;
    void answerGraph(const Callback& callback, Value Script::*field) const;

    std::string appId_;
    std::optional<Script> script_;
    std::optional<std::string> token_;
    bool autoLogin_ = false;
};

}  // namespace qvlib::facebook::graph
