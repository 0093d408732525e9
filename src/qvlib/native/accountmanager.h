// The game accounts of one device: per user id a password (for a Google account, the user token
// the native account extension issued) and the mode it was registered under, the current user
// and the account mode. Login and registration run through events; the application does the
// backend work in its listeners and answers a "register" through `answerRegister`.
//
// Where the accounts live: on iOS, when the iCloud bridge's framework is available, in one
// record "accountmanager" of the device cloud (so they reach the player's other devices);
// otherwise in the settings store, with every password in protected storage under its entry's
// key (a plain value an older client left in the settings store is still read, and removed on
// the next write of that entry). No password or token is written to a log line.
//
// The native extension "accountmanager" is loaded when the instance is made, without a
// substitute: missing or unavailable, Google mode registers through the "register" event.
//
// A complete account logs in under the type it was registered with, whatever the mode is now:
// the mode decides how new accounts are registered, and a failed Google token request falls
// back to a local registration for that registration only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/extensions.h"
#include "platform/runtime/lifetime.h"
#include "qvlib/eventdispatcher.h"
#include "qvlib/value.h"

namespace qvlib::native {

// The native account extension.
class AccountExtension : public platform::native::ExtensionModule {
public:
    // Called once with the Google account's user id and a token, or with either missing.
    using TokenCallback = std::function<void(const std::optional<std::string>& user, const std::optional<std::string>& token)>;

    virtual bool isFrameworkAvailable() = 0;
    virtual void getUserToken(const std::optional<std::string>& user, TokenCallback callback) = 0;
    virtual void invalidateUserToken(const std::string& token, std::function<void()> callback) = 0;
};

// The account-manager bridge: the extension itself, or nothing when the app carries none (it has
// no substitute). Loaded once per process.
std::shared_ptr<AccountExtension> accountmanager();

// Where the account entries are kept: texts by key.
class AccountStore {
public:
    virtual ~AccountStore() = default;
    virtual std::optional<std::string> get(const std::string& key) = 0;
    // Every key of the store with its value.
    virtual Value getAll() = 0;
    virtual void set(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    virtual void save() = 0;
};

class AccountManager : public EventDispatcher {
public:
    struct Mode {
        static constexpr const char* DEFAULT = "local";
        static constexpr const char* GOOGLE = "google";
    };
    struct Event {
        static constexpr const char* LOGIN = "login";
        static constexpr const char* REGISTER = "register";
        static constexpr const char* REGISTER_FAILED = "registerFailed";
    };
    static constexpr const char* userKey = "accountmanager.user";
    static constexpr const char* modeKey = "accountmanager.mode";
    static constexpr const char* cloudRecord = "accountmanager";

    using UserCallback = std::function<void(const std::optional<std::string>& user)>;

    static AccountManager& getInstance();
    static void resetForTests();

    static std::string passwordKey(const std::string& user);
    static std::string typeKey(const std::string& user);

    // "local" or "google"; anything else is refused with an error line.
    void setMode(const std::string& mode);
    const std::string& getMode() const { return mode_; }
    const std::optional<std::string>& getCurrentUser() const { return user_; }

    // Logs in `user` (a user id), the current user when it is null, or no user when it is true,
    // which registers a new account. `params` reach every event of the flow untouched.
    void login(const Value& user = Value(), const Value& params = Value(), bool isRetry = false);
    // Stores an account when both user id and password are given, else obtains them first (a
    // Google token, or the "register" event); `onRegistered` hears the stored user id.
    void registerUser(const std::optional<std::string>& user, const std::optional<std::string>& password,
                      UserCallback onRegistered = {}, const Value& params = Value());
    // The listener's answer to the "register" event whose `callback` was `callback`; a missing
    // user id or password ends the registration with "registerFailed". Each callback answers once.
    void answerRegister(std::int64_t callback, const std::optional<std::string>& user,
                        const std::optional<std::string>& password);
    // Removes the user's account (invalidating a Google token when the extension can) and makes
    // the user current in memory; `onReset` hears the user id.
    void reset(const std::optional<std::string>& user, UserCallback onReset = {});
    // Forgets the stored current user and mode; the running instance keeps them in memory.
    void resetState();
    // The user ids that have a password entry.
    std::vector<std::string> getRegisteredUsers();

private:
    AccountManager();
    struct PendingRegistration {
        std::string type;
        UserCallback onRegistered;
        Value params;
    };

    void store(const std::string& user, const std::string& password, const std::string& type,
               const UserCallback& onRegistered);
    // Registration by "register" event, storing the account with `type`.
    void askListener(const std::optional<std::string>& user, const std::string& type, UserCallback onRegistered,
                     const Value& params);
    void tokenReceived(const std::optional<std::string>& user, const std::optional<std::string>& token,
                       const UserCallback& onRegistered, const Value& params);
    void loginFailed(const std::optional<std::string>& user, const Value& params);
    bool extensionAvailable() const;

    std::unique_ptr<AccountStore> store_;
    std::shared_ptr<AccountExtension> extension_;
    std::optional<std::string> user_;
    std::string mode_;
    std::map<std::int64_t, PendingRegistration> pending_;
    std::int64_t nextCallback_ = 1;
    platform::runtime::Lifetime lifetime_;
};

}  // namespace qvlib::native
