/*
 * Runs login, logout and app requests as web dialogs when the extension is absent. The substitute
 * builds a query and hands it to WebDialog::open, which puts the dialog into a process-wide slot
 * and shows the popup. The popup's addresses then reach urlRequest, which recognises the redirect,
 * turns it into a record and completes the dialog; the back key and load errors complete it with
 * an error record. The completion passed to open shapes the final outcome and emits it as an event
 * or gives it to the callback.
 */
#include "qvlib/native/facebookmai.h"

#include <charconv>

#include "build_flags.h"
#include "platform/display/stage.h"
#include "platform/native/webpopup.h"
#include "platform/runtime/lifetime.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "platform/storage/storage.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/url.h"
#include "qvlib/settings/settingsmanager.h"

namespace qvlib::native {

namespace {

using platform::runtime::Runtime;

constexpr const char* tokenKey = "QVLIB_FACEBOOK_GRAPH_ACCESSTOKEN";
constexpr const char* unknownError = "An unknown error occured.";

using DialogSlot = platform::Singleton<WebDialog>;

// The web popup is the process's, and its close is asked for by a dialog that ends at once: the
// close is held by the lifetime of this process-wide holder.
struct PopupClosing {
    static PopupClosing& getInstance() { return platform::Singleton<PopupClosing>::get(); }
    void close() { platform::native::WebPopup::getInstance().close(); }
    platform::runtime::Lifetime lifetime;
};

// A record without a "type" compares as null and so is no error; the raw fields of a redirect
// normally look like that.
bool isError(const Value& outcome) { return outcome.value("type", Value()) == "error"; }

Value errorOutcome(const std::string& message) {
    return {{"name", "facebook"}, {"type", "error"}, {"errorMessage", message}};
}

// The whole text has to be a number: "3600" gives 3600, while "3600s", " 3600" and the empty text
// give nothing.
std::optional<double> asNumber(const std::string& text) {
    double number = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

class FacebookMaiSubstitute : public FacebookMai {
public:
    FacebookMaiSubstitute() {
        auto& settings = settings::SettingsManager::getInstance();
        // The settings are needed below as the fallback source of the token, so they are loaded
        // first unless that has already happened.
        if (!settings.areSettingsLoaded()) settings.loadSettings();
        // Protected storage wins over the plain settings, and a setting that is not a string is
        // ignored. If neither has a token, token_ stays empty and requests go out without one.
        if (auto stored = platform::storage::ProtectedStorage::getInstance().get(tokenKey)) {
            token_ = *stored;
        } else if (const Value plain = settings.getValue(tokenKey); plain.is_string()) {
            token_ = plain.get<std::string>();
        }
    }

    bool isFrameworkAvailable() override { return false; }
    void init(const std::string& appId) override {
        appId_ = appId;
        logSubstitute({"DUMMY: Initialising facebook mobile app installs stub with appid:", appId});
    }
    void fbtrack(const std::string& eventName) override {
        logSubstitute({"DUMMY: track facebook mobile app: event", eventName});
    }
    void fbtrackpurchase(double price, const std::string& currencyCode) override {
        logSubstitute({"DUMMY: logpurchase facebook mobile app: price, isoCode", price, currencyCode});
    }
    bool isLoginAvailable() override { return true; }

    void login(const std::string& appId, const std::vector<std::string>& permissions) override {
        Value query = dialogFields();
        query["client_id"] = appId;
        query["response_type"] = "token";
        // An empty list leaves "scope" out altogether; otherwise the names are joined by commas,
        // so "a" and "b" give "a,b".
        if (!permissions.empty()) {
            std::string scope;
            for (const auto& permission : permissions) scope += (scope.empty() ? "" : ",") + permission;
            query["scope"] = scope;
        }
        // The flag is true because a "token" response carries its answer in the address fragment;
        // logout and requests read the query instead.
        WebDialog::open(std::string(build_flags::socialSiteUrl) + "dialog/oauth?" + url::buildQuery(query), true,
                        [this](Value outcome) {
                            // Errors are emitted as they are; only a redirect's raw fields go
                            // through loginOutcome, which also takes over the new token.
                            if (!isError(outcome)) outcome = loginOutcome(outcome);
                            AppEvents::getInstance().emit("facebook", outcome);
                        });
    }

    void logout() override {
        Value query = {{"next", build_flags::socialRedirectUrl}};
        if (token_) query["access_token"] = *token_;
        WebDialog::open(std::string(build_flags::socialSiteUrl) + "logout.php?" + url::buildQuery(query), false,
                        [this](Value outcome) {
                            // The token in memory is dropped whatever the outcome, a cancelled
                            // dialog included. The stored values read by the constructor are not
                            // touched here.
                            token_.reset();
                            // A plain redirect has no type and becomes "logout", while an error
                            // record keeps its own.
                            if (!outcome.contains("type")) outcome["type"] = "logout";
                            AppEvents::getInstance().emit("facebook", outcome);
                        });
    }

    void sendRequest(Callback callback, const Value& dialogParameters) override {
        Value query = dialogFields();
        // The order decides who wins: the caller's parameters may replace the common dialog
        // fields, but a known app id and token are written afterwards and replace the caller's.
        if (dialogParameters.is_object()) query.update(dialogParameters);
        if (appId_) query["app_id"] = *appId_;
        if (token_) query["access_token"] = *token_;
        WebDialog::open(std::string(build_flags::socialSiteUrl) + "dialog/apprequests?" + url::buildQuery(query), false,
                        [callback](Value outcome) {
                            if (!isError(outcome)) {
                                // The right side is built completely before the assignment, so it
                                // can still read the old fields. A missing "request" or "to"
                                // becomes null.
                                outcome = {{"name", "facebook"},
                                           {"type", "request"},
                                           {"request", outcome.value("request", Value())},
                                           {"to", outcome.value("to", Value())}};
                            }
                            if (callback) callback(outcome);
                        });
    }

    // The substitute ignores a session handed to it; its token comes from the constructor or from
    // a login.
    void restoreSession(const std::string&, double, const std::vector<std::string>&) override {}

private:
    static Value dialogFields() {
        return {{"redirect_uri", build_flags::socialRedirectUrl}, {"display", "touch"}, {"type", "user_agent"}};
    }

    // The redirect's fields become the login outcome; the raw fields are not passed on.
    Value loginOutcome(const Value& fields) {
        Value outcome = {{"name", "facebook"}, {"type", "login"}};
        const Value token = fields.value("access_token", Value());
        // Without a token the outcome is still of type "login", just with no "token" field, and
        // the previous token_ is kept.
        if (token.is_string()) {
            token_ = token.get<std::string>();
            outcome["token"] = token;
        }
        const Value expiresIn = fields.value("expires_in", Value());
        // Redirect fields arrive as text. The remaining seconds become an absolute time: at clock
        // 1000, "3600" gives 4600. Text that is not a number leaves "expiration" out.
        if (expiresIn.is_string()) {
            if (const auto seconds = asNumber(expiresIn.get<std::string>())) {
                outcome["expiration"] = static_cast<double>(Runtime::getInstance().wallClockSeconds()) + *seconds;
            }
        }
        return outcome;
    }

    std::optional<std::string> token_;
    // Set by init() only; sendRequest adds "app_id" when it is present, while login uses the id
    // passed to it.
    std::optional<std::string> appId_;
};

}  // namespace

FacebookMai& facebookmai() { return loadBridgeOrSubstitute<FacebookMai, FacebookMaiSubstitute>("facebookmai"); }

WebDialog::WebDialog(bool answerInFragment, Completion completion)
    : answerInFragment_(answerInFragment), completion_(std::move(completion)) {
    // The listener looks the dialog up through current() instead of capturing this, so it copes
    // with there being none.
    keyListener_ = platform::input::Input::getInstance().addKeyListener([](const platform::input::KeyEvent& event) {
        if (event.keyName != "back") return false;
        if (event.phase == "up") {
            platform::native::WebPopup::getInstance().close();
            if (auto* dialog = current()) dialog->complete(errorOutcome("User cancelled the request."));
        }
        return true;
    });
}

// Removing the listener is what gives the back key back to the app, so ending a dialog must always
// run this destructor.
WebDialog::~WebDialog() { platform::input::Input::getInstance().removeKeyListener(keyListener_); }

void WebDialog::open(const std::string& address, bool answerInFragment, Completion completion) {
    // Installed before the popup is shown, so that current() already finds the dialog when the
    // first address is reported.
    DialogSlot::install(std::unique_ptr<WebDialog>(new WebDialog(answerInFragment, std::move(completion))));
    using platform::display::Stage;
    platform::native::WebPopup::getInstance().show(address, {{"x", 0},
                                                             {"y", 0},
                                                             {"width", Stage::contentWidth},
                                                             {"height", Stage::contentHeight},
                                                             {"closeOnBackKey", false}});
}

WebDialog* WebDialog::current() { return DialogSlot::find(); }

void WebDialog::resetForTests() { DialogSlot::reset(); }

bool WebDialog::urlRequest(const std::string& address) {
    const std::string site = build_flags::socialSiteUrl;
    const std::string redirect = build_flags::socialRedirectUrl;
    // Landing on the site's home page means the dialog ended without a redirect, so there is no
    // answer to read.
    if (address.rfind(site + "home.php", 0) == 0) {
        closeOnNextTick();
        complete(errorOutcome(unknownError));
        return false;
    }
    if (address.rfind(redirect, 0) == 0) {
        closeOnNextTick();
        // The record is built while the dialog still exists. complete() destroys it, so no member
        // may be used after this call.
        complete(outcomeOfRedirect(address));
        return false;
    }
    return true;
}

void WebDialog::loadFailed(const std::string& message) { complete(errorOutcome(message)); }

Value WebDialog::outcomeOfRedirect(const std::string& address) const {
    auto parts = url::parse(address);
    // Errors are looked for in the query even when the answer is expected in the fragment, and
    // they take precedence over it.
    if (parts && parts->query.count("error_code")) {
        Value outcome = errorOutcome(parts->query.count("error_message") ? parts->query["error_message"] : unknownError);
        outcome["errorCode"] = parts->query["error_code"];
        const std::pair<const char*, const char*> fields[] = {
            {"error", "error"}, {"error_description", "errorDescription"}, {"error_reason", "errorReason"}};
        for (const auto& [from, to] : fields) {
            if (parts->query.count(from)) outcome[to] = parts->query[from];
        }
        return outcome;
    }
    // The fragment is parsed as if it were a query: "#access_token=T&expires_in=3600" is put after
    // the redirect address and a "?", which yields the two fields.
    if (parts && answerInFragment_) {
        parts = url::parse(std::string(build_flags::socialRedirectUrl) + "?" + parts->fragment);
    }
    if (!parts) return errorOutcome(unknownError);
    Value fields = Value::object();
    for (const auto& [key, value] : parts->query) fields[key] = value;
    return fields;
}

// Uses only the process-wide holder, not this dialog, because the dialog is gone by the time the
// delayed close runs.
void WebDialog::closeOnNextTick() {
    auto& closing = PopupClosing::getInstance();
    closing.lifetime.performWithDelay(1, closing, &PopupClosing::close);
}

// Completes once; the dialog ends and the back key goes back to the app.
void WebDialog::complete(Value outcome) {
    // A dialog that no longer holds the slot must not answer or clear the slot of its successor.
    if (DialogSlot::find() != this) return;
    // Moved to a local first, since the reset destroys completion_ along with the dialog. The
    // completion therefore runs when the slot is already empty.
    auto completion = std::move(completion_);
    DialogSlot::reset();  // destroys this dialog
    if (completion) completion(std::move(outcome));
}

}  // namespace qvlib::native
