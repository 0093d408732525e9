// Bridge of the "facebookmai" social-network extension: install and purchase tracking, and the
// login, logout and app-request dialogs. Without the extension the substitute logs the tracking
// calls and runs the dialogs itself in the platform's web popup on the mobile site.
//
// Outcomes are records {name: "facebook", type: "login" | "logout" | "request" | "error", ...}.
// Login and logout outcomes are emitted as the application-wide event "facebook"; an app
// request's outcome goes to its callback only. The access token is never logged and the
// substitute never stores it: the graph client keeps tokens itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "qvlib/value.h"

namespace qvlib::native {

class FacebookMai {
public:
    using Callback = std::function<void(const Value& outcome)>;
    virtual ~FacebookMai() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual void init(const std::string& appId) = 0;
    virtual void fbtrack(const std::string& eventName) = 0;
    virtual void fbtrackpurchase(double price, const std::string& currencyCode) = 0;
    virtual bool isLoginAvailable() = 0;
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    virtual void sendRequest(Callback callback, const Value& dialogParameters) = 0;
    virtual void restoreSession(const std::string& token, double expiry, const std::vector<std::string>& permissions) = 0;
};

FacebookMai& facebookmai();

// A dialog of the substitute in the web popup. While it is open it consumes the back key (its
// "up" phase cancels the dialog), and the popup hands it every address it is about to load and
// every load error.
class WebDialog {
public:
    using Completion = std::function<void(Value outcome)>;

    // Shows the popup with the address; `answerInFragment` tells where the redirect carries
    // the answer.
    static void open(const std::string& address, bool answerInFragment, Completion completion);
    // The dialog that is open now, or null.
    static WebDialog* current();
    static void resetForTests();

    ~WebDialog();
    // Whether the popup should load the address.
    bool urlRequest(const std::string& address);
    void loadFailed(const std::string& message);

private:
    WebDialog(bool answerInFragment, Completion completion);
    void complete(Value outcome);
    void closeOnNextTick();
    Value outcomeOfRedirect(const std::string& address) const;

    bool answerInFragment_;
    Completion completion_;
    platform::input::HandlerId keyListener_ = 0;
};

}  // namespace qvlib::native
