/*
 * Registers and logs in the player's account, numbers and posts the game's commands, and turns the
 * message lists that come back into handler calls and events. A command goes from request through
 * send to post; most are journalled first, and without a session they wait in held_ until onLogin
 * releases them. Answers pass through handleAnswer, handleDecoded and handleAnswersInHand to the
 * handlers in messageTable_, and a journal entry is removed once its command is answered or
 * refused for good. Late callbacks compare resetGeneration_ or look the instance up again, because
 * a reset or teardown can come between a post and its answer.
 */
#include "server/server.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>


#include "appversion.h"
#include "build_flags.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/network/address_policy.h"
#include "platform/native/alerts.h"
#include "platform/singleton.h"
#include "platform/storage/storage.h"
#include "qvlib/loca/localizationmanager.h"
#include "qvlib/logging/logger.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/utils/util.h"
#include "qvlib/utils/workerthread.h"
#include "qvlib/valuefields.h"
#include "server/http.h"
#include "server/lifecyclelink.h"
#include "server/serverlog.h"

namespace server {

namespace {

using platform::runtime::Runtime;
using qvlib::settings::SettingsManager;

constexpr double commandPriority = 1;
constexpr const char* passwordAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
constexpr std::size_t passwordLength = 64;

using ServerInterfaceSlot = platform::Singleton<ServerInterface>;


// Does nothing when LifecycleLink gives no lifecycle for the move, so a caller must not count on
// the mode having changed when this returns.
void toServerErrorMode() {
    if (auto* lifecycle = LifecycleLink::forMove("error")) lifecycle->gotoServerErrorMode();
}

// The settings keys of the stored account; a debug build keeps its own account.
std::string accountKey(const std::string& field) {
    // Used for the settings store and protected storage alike: "userid" becomes "server.userid" in
    // a release build and "server.debug.userid" otherwise.
    return (build_flags::release ? "server." : "server.debug.") + field;
}
// Read by the constructor and reset, in both places only when build_flags::release is false.
const std::string debugUrlKey = "server.debug.url";

// Ids and names are compared and kept as text, also when the backend sends a number.
std::optional<std::string> textOf(const Value& value) {
    // Null, booleans, arrays and objects fall through to nullopt, so callers treat a field of the
    // wrong type like a missing one.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return qvlib::logging::textForm(value);
    return std::nullopt;
}

// Keeps three states apart: true, false and never chosen. Anything but a boolean counts as never
// chosen.
std::optional<bool> flagOf(const Value& value) {
    if (value.is_boolean()) return value.get<bool>();
    return std::nullopt;
}

// An absent value becomes null, which storeAccount takes as "clear this field" and request leaves
// out of the body.
Value valueOf(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }
Value valueOf(std::optional<bool> flag) { return flag ? Value(*flag) : Value(); }

// Stricter than textOf: a number does not pass here, and neither does an empty string.
bool isNonEmptyText(const Value& value) { return value.is_string() && !value.get<std::string>().empty(); }

// Draws each character separately from the secure source. One failed draw gives up the whole
// password instead of returning a shorter one, and registerAccount then registers nothing.
std::optional<std::string> generatePassword() {
    std::string password;
    // Taken from the string itself, so the range of the draw follows any change to the alphabet.
    const auto count = static_cast<std::uint32_t>(std::char_traits<char>::length(passwordAlphabet));
    for (std::size_t i = 0; i < passwordLength; ++i) {
        const auto index = platform::crypto::secureRandomBelow(count);
        if (!index) return std::nullopt;
        password += passwordAlphabet[*index];
    }
    return password;
}

// The result becomes the last part of the "pushtoken/" path. On other platforms it is absent and
// registerToken uses the plain "pushtoken" path.
std::optional<std::string> devicePushTokenName() {
    using qvlib::utils::Util;
    if (Util::isIPhone()) return "apple";
    if (Util::isWindows()) return "microsoftwp8";
    if (Util::isAndroid()) return "android";
    return std::nullopt;
}

std::string gameLocale() { return qvlib::loca::LocaManager::getInstance().getLocale(); }

// The account's user id. Protected storage keeps it beside the password, so a damaged settings
// store still logs in with both (and gets the id back); an id that only the settings store holds,
// as an older client left it, is copied beside the password.
std::optional<std::string> storedUserId() {
    auto& settings = SettingsManager::getInstance();
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    const std::string key = accountKey("userid");
    const auto inSettings = textOf(settings.getValue(key));
    if (auto id = secrets.get(key)) {
        // An id missing from the settings also differs from the stored one, so this restores a
        // lost id as well as correcting a wrong one.
        if (inSettings != id) settings.setValue(key, *id);
        return id;
    }
    if (inSettings) secrets.set(key, *inSettings);
    return inSettings;
}

// Commands that every login sends again by itself: the account and session commands, the
// tracking session and push token, and what the content update and the full synchronisation
// request. One of them refused for its session is not held for the next login.
bool isRequestedByEveryLogin(const std::string& path) {
    // Paths are compared whole, so a new command that every login repeats has to be added here
    // exactly as it is passed to request. Commands in this set are not journalled and are not held
    // again after a refusal.
    static const std::set<std::string> paths = {
        "register", "login", "maintenance", "user/me/updateTrackingSession", "model/", "user/me",
        "user/me/decks/", "user/me/cards/", "quest2/status/", "booster3/", "promotions", "achievements/resend",
        "clientstore", "sets/", "facebook/setToken/", "facebook/friendStatus/", "facebook/getFinishedRequests/",
        "facebook/getRequestList", "leagueInfo"};
    // The prefix test covers "pushtoken" as well as forms with a token type, such as
    // "pushtoken/apple".
    return paths.count(path) > 0 || path.rfind("pushtoken", 0) == 0;
}

}  // namespace

// --- building ---

ServerInterface& ServerInterface::getInstance() {
    // Callbacks that can run late use ServerInterfaceSlot::find() and test for null instead of
    // calling this, so that they do not bring a new client into being during teardown.
    return ServerInterfaceSlot::get([] { return new ServerInterface(); });
}

void ServerInterface::resetForTests() { ServerInterfaceSlot::reset(); }

ServerInterface::ServerInterface() {
    baseUrl_ = appversion::get().server_url;
    readStoredAccount();
    // What the player did in an earlier run and the backend has not answered goes out after the
    // first login, with the numbers it carried; new numbers start above every earlier one.
    journal_.load();
    // With a floor of 40, the next new command gets 41, while one reloaded from the journal with
    // number 37 keeps 37.
    requestCounter_ = journal_.sequenceFloor();
    for (const auto& entry : journal_.entries()) {
        held_.push_back({entry.action, entry.parameters, entry.id, entry.sequence});
    }
    // readStoredAccount has already filled the members with the stored account. If a kept account
    // is to be tried first, its credentials replace them in memory only; the stored ones stay as
    // they are until onLogin succeeds.
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    keptAccountFirst_ = secrets.get(accountKey("kept.first")).has_value();
    if (keptAccountFirst_ && secrets.get(accountKey("kept.userid"))) {
        tryingKeptAccount_ = true;
        readLoginAccount();
        serverLogger().info("Trying the kept account", *userId_, "first: the account made after it has no progress yet");
    }
    if (!build_flags::release) {
        const Value debugUrl = SettingsManager::getInstance().getValue(debugUrlKey);
        // A stored address that is neither secure nor loopback is ignored, and baseUrl_ keeps the
        // url from appversion.
        if (debugUrl.is_string() && platform::network::isSecureOrLoopbackUrl(debugUrl.get<std::string>())) {
            baseUrl_ = debugUrl.get<std::string>();
        }
    }
    // The event can carry the id as text or as a number; a payload that is neither is dropped
    // here.
    setHandler("newTrackingSessionHandler", [this](qvlib::EventDispatcher&, const Value& data) {
        if (const auto id = textOf(data)) newTrackingSessionHandler(*id);
    });
    buildMessageTable();
    // The listener captures this, so its removal is handed to lifetime_ at once and does not
    // depend on anyone remembering it later.
    const auto listener =
        Runtime::getInstance().addNotificationListener([this](const Value& event) { notificationHandler(event); });
    lifetime_.hold([listener] { Runtime::getInstance().removeNotificationListener(listener); });
    if (Runtime::getInstance().system().platformName == "Android") registerAndroidPush();
}

// The handler belongs to this listener, so the manager never calls it after this client is gone.
void ServerInterface::registerAndroidPush() {
    androidPush_ = std::make_unique<qvlib::utils::AndroidPushManager>(appversion::get().gcmSender);
    setHandler("tokenReceivedHandler",
               [this](qvlib::EventDispatcher&, const Value& data) { onAndroidPushToken(data); });
    subscribeTo(*androidPush_, "tokenReceived");
    androidPush_->registerDevice();
}

void ServerInterface::onAndroidPushToken(const Value& data) {
    unsubscribeFrom(*androidPush_, "tokenReceived");
    const auto token = textOf(data.value("apid", Value()));
    if (!token) return;
    // Remembered even without a session: onLogin registers the token after every login, so a token
    // that arrives early is not lost.
    deviceToken_ = token;
    if (sessionId_) registerToken(*token, devicePushTokenName());
}

ServerInterface::~ServerInterface() = default;

// --- stored account ---

void ServerInterface::readStoredAccount() {
    auto& settings = SettingsManager::getInstance();
    userId_ = storedUserId();
    userName_ = textOf(settings.getValue(accountKey("username")));
    cloudAccountId_ = textOf(settings.getValue(accountKey("cloudaccountid")));
    autoLoginToCloud_ = flagOf(settings.getValue(accountKey("autologintocloud")));
    autoLoginToFacebook_ = flagOf(settings.getValue(accountKey("autologintofacebook")));

    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    const std::string passwordKey = accountKey("password");
    password_ = secrets.get(passwordKey);
    if (const auto legacy = textOf(settings.getValue(passwordKey))) {
        // A password left in the settings store by an older client moves to protected storage.
        if (!password_) password_ = legacy;
        // The settings copy is deleted only after the protected write succeeded. Otherwise a
        // failed write would destroy the last copy of the password.
        if (secrets.set(passwordKey, *password_)) {
            settings.deleteValue(passwordKey);
            serverLogger().info("Moved the stored password to protected storage");
        }
    }
}

// Writes the given account fields (absent ones are cleared) and saves at once; the user id and
// the password go to protected storage too.
void ServerInterface::storeAccount(const Value& data) {
    auto& settings = SettingsManager::getInstance();
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    for (const auto& [field, key] : {std::pair{"userId", "userid"}, {"password", "password"}}) {
        // A field missing from data is left untouched, while a null one is cleared. With userId
        // "17" and a null password, the id is written, the password is removed and the stored name
        // stays as it was.
        if (!data.contains(field)) continue;
        if (isNonEmptyText(data[field])) secrets.set(accountKey(key), data[field].get<std::string>());
        else secrets.remove(accountKey(key));
    }
    for (const auto& [field, key] : {std::pair{"userId", "userid"}, {"userName", "username"},
                                     {"cloudAccountId", "cloudaccountid"}, {"autoLoginToCloud", "autologintocloud"},
                                     {"autoLoginToFacebook", "autologintofacebook"}}) {
        if (!data.contains(field)) continue;
        const Value& value = data[field];
        if (value.is_null()) settings.deleteValue(accountKey(key));
        else settings.setValue(accountKey(key), value);
    }
    // The password is not among the settings fields above; a copy that an older client left there
    // goes away whenever the password changes.
    if (data.contains("password")) settings.deleteValue(accountKey("password"));
    settings.saveSettings();
}

// Loads the credentials for the next login from one of two slots: the kept account while it is
// being tried, otherwise the stored one. Reset uses it too, so a reset in the middle of a trial
// goes on with the kept account.
void ServerInterface::readLoginAccount() {
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    if (tryingKeptAccount_) {
        userId_ = secrets.get(accountKey("kept.userid"));
        password_ = secrets.get(accountKey("kept.password"));
        userName_ = secrets.get(accountKey("kept.username"));
        return;
    }
    userId_ = storedUserId();
    userName_ = textOf(SettingsManager::getInstance().getValue(accountKey("username")));
    password_ = secrets.get(accountKey("password"));
    // The login still goes out in this case: the missing password becomes null and request drops
    // the field, which leaves the decision to the backend.
    if (userId_ && !password_) {
        serverLogger().warn("The account", *userId_, "is kept from the settings, but its password was lost");
    }
}

// Passing nullopt deletes the stored setting, since valueOf turns it into null. The two flag
// setters below work the same way.
void ServerInterface::setCloudAccountId(const std::optional<std::string>& id) {
    cloudAccountId_ = id;
    storeAccount({{"cloudAccountId", valueOf(id)}});
}

void ServerInterface::setAutoLoginToCloud(std::optional<bool> flag) {
    autoLoginToCloud_ = flag;
    storeAccount({{"autoLoginToCloud", valueOf(flag)}});
}

void ServerInterface::setAutoLoginToFacebook(std::optional<bool> flag) {
    autoLoginToFacebook_ = flag;
    storeAccount({{"autoLoginToFacebook", valueOf(flag)}});
}

// --- registration and login ---

void ServerInterface::registerAccount() {
    // An existing id blocks registration, so code that wants a new account must clear userId_
    // first, as forgetAccount does.
    if (userId_) {
        serverLogger().warn("User Credentials available, aborting register!");
        return;
    }
    // A second registration while one is unanswered could make a second account. The mark is set
    // in send and cleared when the answer or a failure comes in, or by reset.
    if (accountCommand_) {
        serverLogger().debug("A registration or login is under way; its answer logs in");
        return;
    }
    // An account that cannot be stored would be made anew at every start.
    const auto cannotStore = [this](const char* what) {
        serverLogger().error(what, "cannot be written; no account is registered");
        // The retry goes through login(true), which arrives back here because userId_ is still
        // empty, so the storage checks are repeated from the start.
        showUnwritableNotice([] {
            if (auto* instance = ServerInterfaceSlot::find()) instance->login(true);
        });
    };
    if (!documentsWritable()) return cannotStore("The documents folder");
    // The password goes to protected storage before the registration goes out: a start after a
    // kill that came before the answer was stored registers with it again, and the backend
    // answers with the account it made then.
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    auto password = secrets.get(accountKey("registering.password"));
    if (password) {
        serverLogger().info("Registering again with the password of a registration whose answer was not stored");
    } else {
        password = generatePassword();
        if (!password) {
            serverLogger().error("No secure random source; cannot register");
            return;
        }
        if (!secrets.set(accountKey("registering.password"), *password)) return cannotStore("The new password");
    }
    // Kept in the member because the answer brings only the id and name; onRegistration stores
    // this password beside them.
    password_ = password;
    request("register", {{"password", *password_},
                         {"trackingSessionId", valueOf(trackingSession_)},
                         {"clientVersion", appversion::get().version}});
}

// Logs in, or registers when there is no id. Without a tracking session it waits up to
// trackingSessionWaitMs for one, unless force is set, as the retries do.
void ServerInterface::login(bool force) {
    emit("startServerSync");
    loggingIn_ = true;
    if (trackingSession_ || force) {
        // A player without an account goes to registration, and onRegistration calls login again
        // once the id is stored.
        if (!userId_) {
            registerAccount();
            return;
        }
        if (accountCommand_) {
            serverLogger().debug("A registration or login is under way; its answer logs in");
            return;
        }
        request("login", {{"userid", *userId_},
                          {"password", valueOf(password_)},
                          {"trackingSessionId", valueOf(trackingSession_)},
                          {"appVersion", appversion::get().version},
                          {"locale", gameLocale()}});
        return;
    }
    // Whichever comes first, the tracking session or the timer, clears this flag and logs in. The
    // other one then finds it cleared and does not log in a second time.
    waitingForTrackingSession_ = true;
    lifetime_.performWithDelay(trackingSessionWaitMs, *this, &ServerInterface::loginWithoutTrackingSession);
}

void ServerInterface::loginWithoutTrackingSession() {
    if (!sessionId_ && waitingForTrackingSession_) {
        waitingForTrackingSession_ = false;
        login(true);
    }
}

void ServerInterface::newTrackingSessionHandler(const std::string& sessionId) {
    trackingSession_ = sessionId;
    if (waitingForTrackingSession_) {
        waitingForTrackingSession_ = false;
        login();
        return;
    }
    // No login was waiting for this id, so the backend is told separately. Without a session, send
    // holds this request until the login.
    sendUpdateTrackingSession();
}

// Dereferences trackingSession_, so it must be set before the call; both callers make sure of
// that.
void ServerInterface::sendUpdateTrackingSession() {
    request("user/me/updateTrackingSession", {{"sessionId", *trackingSession_},
                                               {"trackingSessionId", *trackingSession_},
                                               {"appVersion", appversion::get().version}});
}

// Takes the new account over in memory and in storage, then logs in with it. An answer without id
// or name changes nothing stored, so the retry registers again with the same password.
void ServerInterface::onRegistration(const Value& message) {
    const auto id = textOf(message.value("userid", Value()));
    const auto name = textOf(message.value("username", Value()));
    if (!id || !name) {
        serverLogger().error("Server registration response doesn't contain userid or password!", message);
        toServerErrorMode();  // the connection alert's retry registers again
        return;
    }
    userId_ = id;
    userName_ = name;
    storeAccount({{"userId", *id}, {"password", valueOf(password_)}, {"userName", *name}});
    // The id is read back before the provisional password is dropped. If it was not stored, the
    // password stays, and the next registration uses it again to get the same account.
    if (storedUserId() == id) platform::storage::ProtectedStorage::getInstance().remove(accountKey("registering.password"));
    login();
    emit("userRegistered");
}

// Checks the answer in order: a numeric server version, a version that is high enough, a session
// id. State changes only after all three hold, so a rejected answer leaves the client without a
// session.
void ServerInterface::onLogin(const MessagePtr& message) {
    const Value& serverVersion = message->value("serverVersion", Value());
    if (!serverVersion.is_number()) {
        // A broken answer, not an old backend: the connection alert's retry logs in again.
        serverLogger().error("Server login response doesn't contain a server version!");
        toServerErrorMode();
        return;
    }
    if (serverVersion.get<double>() < appversion::get().minimalServerVersion) {
        emit("unsupportedServer", Value::object());
        return;
    }
    const auto session = textOf(message->value("sessionId", Value()));
    if (!session) {
        serverLogger().error("Server login response doesn't contain session id!");
        toServerErrorMode();
        return;
    }
    // Must be set before sendHeldCommands below, because send puts a command straight back into
    // held_ while there is no session.
    sessionId_ = session;
    loggingIn_ = false;
    // A successful login ends the run of refusals, so mayReplaceRefusedAccount counts from zero
    // again.
    accountRefusals_ = 0;
    if (tryingKeptAccount_) {
        // The kept account is back: it becomes the account, and the one made after it is kept.
        tryingKeptAccount_ = false;
        keptAccountFirst_ = false;
        auto& secrets = platform::storage::ProtectedStorage::getInstance();
        // Read before storeAccount overwrites them, which makes this a swap: with 17 kept and 42
        // stored, 17 ends up as the stored account and 42 in the kept slot.
        const auto newId = storedUserId();
        const auto newPassword = secrets.get(accountKey("password"));
        const auto newName = textOf(SettingsManager::getInstance().getValue(accountKey("username")));
        storeAccount({{"userId", valueOf(userId_)}, {"password", valueOf(password_)}, {"userName", valueOf(userName_)}});
        for (const auto& [key, value] : {std::pair{"kept.userid", newId}, {"kept.password", newPassword},
                                         {"kept.username", newName}}) {
            if (value) secrets.set(accountKey(key), *value);
            else secrets.remove(accountKey(key));
        }
        secrets.remove(accountKey("kept.first"));
        serverLogger().info("The kept account", *userId_, "logged in; it is the account again");
    }
    sendHeldCommands();
    const Value options = message->value("sessionOptions", Value());
    // Anything but an object becomes an empty object, so readers of sessionOptions_ can look up
    // keys without checking its type.
    sessionOptions_ = options.is_object() ? options : Value::object();
    emit("login", *message);
    if (deviceToken_) registerToken(*deviceToken_, devicePushTokenName());
    if (trackingSession_) sendUpdateTrackingSession();
}

// Drops the session and whatever is on its way, then prepares the next login. Unanswered commands
// are not lost, as they are rebuilt from the journal; lastAcceptedSequence_ and requestCounter_
// keep their values, so numbering goes on.
void ServerInterface::reset() {
    Http::getInstance().reset();
    // Sends still waiting for the journal, answers being decoded and answers partly handled carry
    // the old value and are dropped when they compare it.
    ++resetGeneration_;
    // The player's commands that were waiting in the queue or under way go again after the next
    // login, ahead of those held meanwhile, with the numbers they carried.
    std::vector<HeldCommand> again;
    for (const auto& entry : journal_.entries()) {
        // Avoids holding a command twice. If the journal has entries 1, 2 and 3 and held_ already
        // has 3, then 1 and 2 are put in front of it. Held commands without a journal id match no
        // entry and stay.
        const bool held = std::any_of(held_.begin(), held_.end(),
                                      [&](const HeldCommand& command) { return command.journalId == entry.id; });
        if (!held) again.push_back({entry.action, entry.parameters, entry.id, entry.sequence});
    }
    held_.insert(held_.begin(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    outstanding_.clear();
    // The answer that would have cleared this mark may not come after the Http reset; left set, it
    // would block every later login and registration.
    accountCommand_.reset();
    readLoginAccount();
    sessionId_.reset();
    userData_.reset();
    if (!build_flags::release) {
        const Value debugUrl = SettingsManager::getInstance().getValue(debugUrlKey);
        if (debugUrl.is_string() && platform::network::isSecureOrLoopbackUrl(debugUrl.get<std::string>())) {
            baseUrl_ = debugUrl.get<std::string>();
        }
    }
}

// Clears the account in memory and in storage, then registers a new one at once. The id has to be
// gone before registerAccount runs, since that returns early when it finds one.
void ServerInterface::forgetAccount() {
    userId_.reset();
    cloudAccountId_.reset();
    autoLoginToCloud_.reset();
    autoLoginToFacebook_.reset();
    userName_.reset();
    password_.reset();
    sessionId_.reset();
    storeAccount({{"userId", Value()}, {"password", Value()}, {"userName", Value()}});
    registerAccount();
}

void ServerInterface::deleteUser(bool restart) {
    forgetAccount();
    if (restart) toServerErrorMode();
}

// Replaces the stored account and reloads the members from storage. The result is either true or
// nullopt for invalid data; onMigrateUser tests only whether there is a value.
std::optional<bool> ServerInterface::overwriteUser(const Value& data) {
    if (!data.is_object() || !isNonEmptyText(data.value("userId", Value())) ||
        !isNonEmptyText(data.value("password", Value())) || !isNonEmptyText(data.value("userName", Value()))) {
        Value shown = data.is_object() ? data : Value();
        // The rejected data goes to the log, so the password is taken out of the copy first.
        if (shown.is_object()) shown.erase("password");
        serverLogger().info("Ignoring overwriting user, because of invalid data: ", shown);
        return std::nullopt;
    }
    Value account = Value::object();
    for (const char* field : {"userId", "password", "userName", "cloudAccountId", "autoLoginToCloud",
                              "autoLoginToFacebook"}) {
        // A field missing from data becomes null here, so its stored value is cleared and the old
        // account's cloud link or flags do not pass to the new one.
        account[field] = data.value(field, Value());
    }
    storeAccount(account);
    readStoredAccount();
    return true;
}

// Writes to storage only. The members keep the old account until they are read again, for instance
// by reset, and the cloud settings are left alone.
void ServerInterface::debugOverwriteUser(const Value& data) {
    if (!data.is_object() || !isNonEmptyText(data.value("userId", Value())) ||
        !isNonEmptyText(data.value("password", Value())) || !isNonEmptyText(data.value("userName", Value()))) {
        serverLogger().info("Ignoring overwriting user, because of invalid data");
        return;
    }
    storeAccount({{"userId", data["userId"]}, {"password", data["password"]}, {"userName", data["userName"]}});
}

// Sends the system's locale; because the field is already there, send does not fill in the game's
// own.
void ServerInterface::registerToken(const std::string& token, const std::optional<std::string>& tokenType) {
    request(tokenType ? "pushtoken/" + *tokenType : "pushtoken",
            {{"token", token},
             {"locale", Runtime::getInstance().system().locale},
             {"timezone", qvlib::utils::Util::getTimezone()}});
}

void ServerInterface::notificationHandler(const Value& event) {
    const std::string type = event.value("type", "");
    if (type == "remoteRegistration" || type == "channelUriUpdated") {
        const auto token = textOf(event.value("token", Value()));
        if (!token) return;
        deviceToken_ = token;
        // A remoteRegistration without a session is only remembered, and onLogin sends it. A
        // channelUriUpdated is requested right away and, if there is no session, held by send.
        if (sessionId_ || type == "channelUriUpdated") registerToken(*token, devicePushTokenName());
    } else if (type == "remote") {
        if (hooks_.processRemoteNotification) hooks_.processRemoteNotification(event);
        else serverLogger().debug("No handler takes the remote notification");
    }
}

void ServerInterface::setWasAttacked(bool flag) {
    // Listeners hear about changes only; setting the same value again emits nothing.
    if (flag == wasAttacked_) return;
    wasAttacked_ = flag;
    emit("attackedByEnemy", flag);
}

// --- protocol ---

Sequence ServerInterface::request(const std::string& path, Value fields, bool beforeLogin) {
    if (!fields.is_object()) fields = Value::object();
    // An absent field is left out of the body.
    for (auto it = fields.begin(); it != fields.end();) it = it->is_null() ? fields.erase(it) : std::next(it);
    HeldCommand command{path, std::move(fields), std::nullopt, std::nullopt};
    // Registration and login are among the exempt paths, so the passwords they carry are not
    // written to the journal.
    if (!isRequestedByEveryLogin(path)) {
        // The entry records the account the command was made under. Before any account exists this
        // is empty, and sendHeldCommands lets such an entry go out under whichever account logs
        // in.
        command.journalId = journal_.add(path, command.parameters, userId_.value_or(""));
        journal_.whenKept(lifetime_.guard([this] {
            if (!journal_.lastWriteSucceeded()) showUnwritableNotice(nullptr);
        }));
    }
    return send(std::move(command), beforeLogin);
}

// Holds the command or gives it a number and queues it for posting. A command that already has a
// number keeps it, which lets the backend and onSequence recognise a repeat.
Sequence ServerInterface::send(HeldCommand command, bool beforeLogin) {
    // This refers into command, which is moved from below. The closure's url is built first
    // because captures are initialised in the order they are written, so moving url behind command
    // would read a moved-from string.
    const std::string& path = command.action;
    if (!sessionId_ && !beforeLogin && path != "register" && path != "login" && path != "maintenance") {
        held_.push_back(std::move(command));
        return std::nullopt;
    }
    // Works on a copy: version, session, locale and number belong to this one sending, and
    // command.parameters stays as the player's action made it for a later resend.
    Value fields = command.parameters;
    fields["v"] = appversion::get().version;
    if (sessionId_) fields["sessionid"] = *sessionId_;
    if (!fields.contains("locale")) fields["locale"] = gameLocale();
    // Has to be read before a number is assigned below, or each command would look like a repeat.
    command.resent = command.sequence.has_value();
    if (!command.sequence) {
        command.sequence = ++requestCounter_;
        // Tells the journal of every number handed out, including those of commands it does not
        // store, because the next start takes its floor from there.
        journal_.numberUsed(requestCounter_);
    }
    const long long number = *command.sequence;
    if (command.journalId) journal_.setSequence(*command.journalId, number);
    fields["sequence"] = number;
    outstanding_.insert(number);
    // Blocks a second registration or login until this number is answered.
    if (path == "register" || path == "login") accountCommand_ = number;
    // It goes out once the journal holds it and its number on disk: a kill never sends what the
    // next start would not send again with the same number.
    journal_.whenKept(lifetime_.guard([this, generation = resetGeneration_, url = baseUrl_ + path,
                                       fields = std::move(fields), command = std::move(command)] {
        if (generation != resetGeneration_) return;  // the reset holds it again from the journal
        post(url, fields, command);
    }));
    return number;
}

void ServerInterface::post(const std::string& url, const Value& fields, const HeldCommand& command) {
    // The callback takes its own copy of the command and looks the client up again, since the
    // client may be gone by the time the answer arrives. The command must already have its number,
    // which send guarantees.
    Http::getInstance().post(url, commandPriority, fields, [command](const platform::network::Event* result) {
        if (auto* instance = ServerInterfaceSlot::find()) {
            instance->outstanding_.erase(*command.sequence);
            // Cleared before the answer is handled: onRegistration and onError can call login or
            // registerAccount from there, and both give up while this mark is set.
            if (instance->accountCommand_ == command.sequence) instance->accountCommand_.reset();
            instance->handleAnswer(result, command);
        }
    });
}

// Empties held_ before sending, so a command that send holds again lands in the new list and does
// not disturb this loop.
void ServerInterface::sendHeldCommands() {
    std::vector<HeldCommand> held;
    held.swap(held_);
    for (auto& command : held) {
        const JournalEntry* entry = command.journalId ? journal_.find(*command.journalId) : nullptr;
        if (command.journalId && !entry) continue;  // answered or dropped meanwhile
        // A command made under account 17 is skipped when 42 has logged in, while one made without
        // an account goes out under either.
        if (entry && !entry->account.empty() && entry->account != userId_.value_or("")) {
            // It stays in the journal for the account it was made for.
            serverLogger().info("Not sending", command.action, "of another account under this one");
            continue;
        }
        send(std::move(command), false);
    }
}

// Saves the address and uses it at once. Commands already waiting for the journal keep the url
// they were built with.
bool ServerInterface::setDebugServer(const std::string& address) {
    if (!platform::network::isSecureOrLoopbackUrl(address)) {
        serverLogger().error("Refusing backend address without https:", platform::network::urlForLog(address));
        return false;
    }
    SettingsManager::getInstance().setValue(debugUrlKey, address);
    baseUrl_ = address;
    return true;
}

std::optional<bool> ServerInterface::wasBeforeLastSync(Sequence number) const {
    // A held command has no number yet, so there is nothing to compare. With the mark at 20,
    // number 19 gives true and 20 gives false.
    if (!number) return std::nullopt;
    return *number < lastSyncMark_;
}

// Sorts an answer into failed, empty, small or large. A failure removes nothing from the journal,
// so a journalled command goes again after the next reset and login.
void ServerInterface::handleAnswer(const platform::network::Event* result, const HeldCommand& command) {
    if (!result || result->isError || result->status != 200) {
        serverLogger().warn("Caught Error while communicating with server. Status: ", result ? result->status : 0);
        emit("networkError");
        return;
    }
    if (result->response.empty()) {
        serverLogger().warn("received empty server response");
        // The default result has neither a value nor an error text. It takes its place in the
        // queue behind earlier answers and ends in answerUnusable without a second log line.
        handleDecoded(platform::json::ParseResult{}, command);
        return;
    }
    if (result->response.size() < offFrameAnswerBytes && decodingAnswers_ == 0) {
        handleDecoded(platform::json::parse(result->response), command);
        return;
    }
    // A large answer is decoded on the worker thread; the answers that come meanwhile follow it
    // there, so that all are taken in the order they came.
    ++decodingAnswers_;
    auto decoded = std::make_shared<platform::json::ParseResult>();
    qvlib::utils::WorkerThread::getInstance().post(
        [decoded, text = result->response] { *decoded = platform::json::parse(text); },
        lifetime_.guard([this, decoded, command, generation = resetGeneration_] {
            // Lowered before the generation check, because reset does not touch the counter; a
            // dropped answer that stayed counted would send every later small answer to the
            // worker.
            --decodingAnswers_;
            if (generation != resetGeneration_) {
                serverLogger().debug("Dropping an answer decoded after a reset:", command.action);
                return;
            }
            handleDecoded(std::move(*decoded), command);
        }));
}

void ServerInterface::handleDecoded(platform::json::ParseResult parsed, const HeldCommand& command) {
    answersInHand_.push_back({std::move(parsed), command, resetGeneration_});
    // Starts the loop only for the first answer in the queue. If more are there, the loop is
    // either running further up the stack or scheduled for a later frame, and it will reach this
    // one in turn.
    if (answersInHand_.size() == 1) handleAnswersInHand();
}

// Works through the queued answers in order and stops when the frame's share is used up, leaving
// the front answer in place with its position. The timer then calls it again to go on from there.
void ServerInterface::handleAnswersInHand() {
    auto& runtime = Runtime::getInstance();
    const auto begin = std::chrono::steady_clock::now();
    const auto spentMs = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    };
    std::size_t handled = 0;
    const auto frameSpent = [&] {
        // What the frame has left of its budget, but never so little that a long answer crawls.
        return runtime.isVirtualClock() ? handled >= messagesAFrameOnVirtualClock
                                        : spentMs() >= std::max(runtime.frameWorkLeft(), 2.0);
    };
    while (!answersInHand_.empty()) {
        AnswerInHand& answer = answersInHand_.front();
        // This is tested when an answer is taken up or resumed, so one cut off by the frame limit
        // loses its remaining messages if a reset came in between.
        if (answer.generation != resetGeneration_) {
            serverLogger().debug("Dropping the rest of an answer after a reset:", answer.command.action);
        } else if (!answer.parsed || !answer.parsed.value->is_array()) {
            if (answer.parsed || !answer.parsed.error.empty()) {
                serverLogger().warn("received server response that is not a message list:",
                              answer.parsed ? "not an array" : answer.parsed.error);
            }
            answerUnusable(answer.command);
        } else {
            Value& messages = *answer.parsed.value;
            // Lets onError, holdAgain and onSequence know which command the current message
            // answers. It points into the front element, so it is cleared before that element is
            // popped or the loop is left.
            answering_ = &answer.command;
            answerRefusedCommand_ = answer.refused;
            // A reset by one of the messages does not stop the rest of this frame's share.
            while (answer.next < messages.size()) {
                if (frameSpent()) {
                    // The refusal mark is a member shared by all answers, so it is saved with this
                    // one and restored when handling goes on. Otherwise a refused command could be
                    // taken for a completed one.
                    answer.refused = answerRefusedCommand_;
                    answering_ = nullptr;
                    runtime.spendFrameWork(spentMs());
                    lifetime_.performWithDelay(1, *this, &ServerInterface::handleAnswersInHand);
                    return;
                }
                // The position moves on before the handler runs, so a message that has been moved
                // out of the list is not visited again.
                Value& element = messages[answer.next++];
                // handleMessage reads the type as text without checking it, so elements without a
                // text type are skipped here.
                if (!qvlib::member(element, "_type").is_string()) continue;
                handleMessage(std::make_shared<Value>(std::move(element)));
                ++handled;
            }
            answering_ = nullptr;
            answerHandled(answer.command, answerRefusedCommand_);
        }
        answersInHand_.pop_front();
    }
    runtime.spendFrameWork(spentMs());
}

void ServerInterface::answerUnusable(const HeldCommand& command) {
    // The command may not have been applied: it goes again with its number, a few times.
    if (command.journalId && journal_.refuse(*command.journalId) >= refusalsBeforeDropping) {
        serverLogger().warn("Dropping", command.action, "- its answers could not be used");
        journal_.remove(*command.journalId);
    }
    toServerErrorMode();
}

void ServerInterface::answerHandled(const HeldCommand& command, bool refused) {
    // Looked up again because a handler may have removed the entry already. A refused command is
    // kept, as holdAgain may have put it aside for the next login.
    if (command.journalId && !refused && journal_.find(*command.journalId)) {
        journal_.remove(*command.journalId);
        // The account made after the kept one has progress now: the kept one is no longer tried first.
        if (keptAccountFirst_ && !tryingKeptAccount_) {
            keptAccountFirst_ = false;
            platform::storage::ProtectedStorage::getInstance().remove(accountKey("kept.first"));
        }
    }
}

// Finds the handler by message type. An unknown type is logged and skipped, and the rest of the
// answer is still handled.
void ServerInterface::handleMessage(const MessagePtr& message) {
    const std::string type = (*message)["_type"].get<std::string>();
    const auto handler = messageTable_.find(type);
    if (handler == messageTable_.end()) {
        serverLogger().error("received unknown server response type: ", type, *message);
        return;
    }
    // Remembers the message being handled so that keepMessage can find it; the earlier value is
    // put back afterwards, which keeps nested calls right.
    const MessagePtr outer = std::exchange(handling_, message);
    handler->second(message);
    handling_ = outer;
}

// Lets a listener keep a message beyond its handler. If data is the very message being handled,
// its shared pointer is returned without a copy; any other value is copied.
MessagePtr ServerInterface::keepMessage(const Value& data) const {
    if (handling_ && handling_.get() == &data) return handling_;
    return std::make_shared<Value>(data);
}

// Every error answer paces the queue like a failed request, before anything is queued here, so
// a backend that keeps refusing is not asked again at once. Codes -1, 2 and 4 refuse the
// command for its session or account: the command is kept for the next login, and that login
// comes through the login chain, whose full synchronisation is the only way a new account
// replaces the running game's state. The registration and the login themselves are answered
// while the chain waits in LOGIN: a refused session logs in again, an unknown or refused
// account registers anew, and the chain goes on with the answer.
void ServerInterface::onError(const Value& message) {
    const Value& code = message.value("errorcode", Value());
    const auto number = code.is_number_integer() ? std::optional<long long>(code.get<long long>()) : std::nullopt;
    if (number == 1) {
        emit("unsupportedClient", message.value("param", Value()));
        return;
    }
    Http::getInstance().backOffAfterErrorAnswer();
    // A missing or non-integer code leaves number empty, which differs from all three codes, so
    // such an error also counts as a final refusal.
    if (number != 2 && number != -1 && number != 4) {
        serverLogger().warn("Uncatched error: ", message);
        if (answering_ && answering_->journalId) {
            // Refused for good: the synchronisation after the error brings the backend's state.
            serverLogger().warn("Dropping", answering_->action, "- the backend refused it");
            journal_.remove(*answering_->journalId);
            // Tells answerHandled that this command did not succeed, so it does not count as
            // progress of a newly made account.
            answerRefusedCommand_ = true;
        }
        toServerErrorMode();
        return;
    }
    const bool loggingIn = answering_ && (answering_->action == "register" || answering_->action == "login");
    // Held before the account is dealt with below, so the command is already waiting when the next
    // login releases the held ones.
    if (answering_ && !loggingIn) holdAgain(*answering_);
    if (number == -1) {
        if (loggingIn) {
            serverLogger().warn("Server refused the session of a", answering_->action, "- logging in again");
            login(true);
            return;
        }
    } else {
        // Only 2 and 4 get here, so number has a value.
        onAccountRefused(*number, loggingIn);
        if (loggingIn) return;
    }
    if (auto* lifecycle = LifecycleLink::forMove("invalid session")) lifecycle->gotoInvalidSessionMode();
}

// Chooses between falling back from the kept account to the stored one, trying the same account
// again, and replacing it. A login is sent from here only if the refused command was itself a
// login or registration; otherwise onError moves the lifecycle on.
void ServerInterface::onAccountRefused(long long code, bool loggingIn) {
    if (tryingKeptAccount_) {
        serverLogger().warn("The kept account is refused too (code", code, "); going on with the stored one");
        tryingKeptAccount_ = false;
        // Has to follow the clearing of the flag above, since the flag selects which slot is read.
        readLoginAccount();
        if (loggingIn) login(true);
        return;
    }
    if (!mayReplaceRefusedAccount()) {
        serverLogger().warn(code == 2 ? "Server returned unknown user; keeping the account and trying again"
                                : "Server returned authentication failed; keeping the account and trying again");
        if (loggingIn) login(true);
        return;
    }
    serverLogger().warn(code == 2 ? "Server returned unknown user. Reseting User Data!"
                            : "Server returned authentication failed. Reseting User Data!");
    forgetAccount();
}

// A refusal can be a passing fault of the backend, so the account is replaced only when it lasts;
// the old one stays in the kept slot, and the next start tries it first until the new one has
// made progress.
bool ServerInterface::mayReplaceRefusedAccount() {
    const double now = Runtime::getInstance().getTimer();
    // The first refusal starts the clock and counts as one. Replacement needs both enough refusals
    // and enough time since the first, so a burst of quick refusals is not sufficient.
    if (accountRefusals_++ == 0) firstAccountRefusalMs_ = now;
    if (replacedAccountThisStart_ || accountRefusals_ < refusalsBeforeNewAccount ||
        now - firstAccountRefusalMs_ < refusalSpanBeforeNewAccountMs) {
        return false;
    }
    // Tested before anything is set aside: registerAccount would refuse to go on without a
    // writable folder, and by then the old account would already be forgotten.
    if (!documentsWritable()) return false;
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    // Copied to the kept slot now, because forgetAccount clears the stored account right after
    // this returns true. Fields without a value are removed, so no part of an earlier kept account
    // is mixed in.
    if (userId_) {
        for (const auto& [key, value] : {std::pair{"kept.userid", userId_}, {"kept.password", password_},
                                         {"kept.username", userName_}}) {
            if (value) secrets.set(accountKey(key), *value);
            else secrets.remove(accountKey(key));
        }
        secrets.set(accountKey("kept.first"), "1");
        keptAccountFirst_ = true;
        serverLogger().warn("Keeping the refused account", *userId_, "aside and registering a new one");
    }
    // One replacement per run: from here on, further refusals only lead to another try with the
    // account at hand.
    replacedAccountThisStart_ = true;
    accountRefusals_ = 0;
    return true;
}

bool ServerInterface::documentsWritable() {
    const auto probe = platform::files::Files::getInstance().pathFor(platform::files::BaseDir::documents, ".write_probe");
    // A truthy result from the write is a failure. The probe file is removed afterwards, and an
    // error in removing it does not matter to the answer.
    if (!probe || platform::files::writeAtomicallyOrFail(*probe, "1")) return false;
    std::error_code ignored;
    std::filesystem::remove(*probe, ignored);
    return true;
}

void ServerInterface::showUnwritableNotice(std::function<void()> then) {
    // A notice already up takes the retry over, so the one button never leaves the start waiting.
    if (then) unwritableRetry_ = std::move(then);
    if (std::exchange(unwritableNoticeShown_, true)) return;
    platform::native::Alerts::getInstance().show(
        _T("Progress cannot be saved"),
        _T("The device's storage is full or cannot be written, so your progress cannot be saved. Free some space and try again."),
        {_T(unwritableRetry_ ? "Retry" : "Ok")}, [](int) {
            auto* instance = ServerInterfaceSlot::find();
            if (!instance) return;
            // Cleared before the retry runs, because the retry can find storage still unwritable
            // and has to be able to show the notice again.
            instance->unwritableNoticeShown_ = false;
            // Taken out of the member as it runs, so a later notice without a retry of its own
            // does not repeat this one.
            if (const auto retry = std::exchange(instance->unwritableRetry_, nullptr)) retry();
        });
}

void ServerInterface::holdAgain(const HeldCommand& command) {
    if (isRequestedByEveryLogin(command.action)) return;
    if (command.journalId) {
        // Keeps answerHandled from removing the journal entry once the rest of this answer has
        // been handled.
        answerRefusedCommand_ = true;
        if (journal_.refuse(*command.journalId) >= refusalsBeforeDropping) {
            serverLogger().warn("Dropping", command.action, "- refused for its session or account",
                          refusalsBeforeDropping, "times");
            journal_.remove(*command.journalId);
            return;
        }
    }
    const auto same = [&](const HeldCommand& held) {
        return held.action == command.action && held.parameters == command.parameters;
    };
    // An equal command is not put in the list twice. If the one left out has its own journal
    // entry, reset still finds it there and holds it.
    if (std::any_of(held_.begin(), held_.end(), same)) return;
    serverLogger().info("Holding", command.action, "until the next login");
    held_.push_back(command);
    held_.back().resent = false;
}

void ServerInterface::onSequence(const Value& message) {
    const Value& number = message.value("sequence", Value());
    if (!number.is_number_integer()) {
        serverLogger().warn("sequence message without a number");
        return;
    }
    // Gaps are fine, since only the order counts. After 12, an answer with 15 moves the mark to
    // 15; a later 9 is accepted only for a resent command that carries 9, and the mark stays at
    // 15.
    if (number.get<long long>() > lastAcceptedSequence_) {
        lastAcceptedSequence_ = number.get<long long>();
    } else if (answering_ && answering_->resent && answering_->sequence == number.get<long long>()) {
        // A command sent again after a reset or a restart answers with the number it first had.
        serverLogger().debug("Answer of a command sent again:", number);
    } else {
        serverLogger().warn("Answer out of order: sequence", number, "after", lastAcceptedSequence_);
        toServerErrorMode();
    }
}

void ServerInterface::onServerSync(const Value& message) {
    const Value& time = message.value("time", Value());
    if (!time.is_number()) {
        serverLogger().warn("serversync message without a time");
        return;
    }
    const double sample = static_cast<double>(Runtime::getInstance().wallClockSeconds()) - time.get<double>();
    // The first sample sets the offset outright, and blending it with itself below changes
    // nothing. Later samples count a quarter: at an offset of 10, a sample of 14 gives 0.25 * 14 +
    // 0.75 * 10 = 11.
    if (!clockOffset_) clockOffset_ = sample;
    clockOffset_ = 0.25 * sample + 0.75 * *clockOffset_;
}

void ServerInterface::onMigrateUser(const Value& message) {
    if (!overwriteUser(message)) return;
    accountRecoveryShown_ = true;
    platform::native::Alerts::getInstance().show(_T("Account Recovery"),
                                                 _T("Your account has been restored! Please restart Zorvane."),
                                                 {_T("Ok")}, [](int) { Runtime::getInstance().requestQuit(); });
}

void ServerInterface::onUser(const MessagePtr& message) {
    // Only the player's own record becomes userData_ and goes to the hook; a record with another
    // id, or one that comes while no id is known, is emitted as userInfoReceived.
    if (userId_ && textOf(message->value("id", Value())) == userId_) {
        userData_ = message;
        if (hooks_.updateUser) hooks_.updateUser(message);
        else serverLogger().debug("No user manager takes the user record");
        return;
    }
    emit("userInfoReceived", *message);
}

void ServerInterface::buildMessageTable() {
    auto& table = messageTable_;
    table["registration"] = [this](const MessagePtr& m) { onRegistration(*m); };
    table["login"] = [this](const MessagePtr& m) { onLogin(m); };
    table["error"] = [this](const MessagePtr& m) { onError(*m); };
    table["sequence"] = [this](const MessagePtr& m) { onSequence(*m); };
    table["serversync"] = [this](const MessagePtr& m) { onServerSync(*m); };
    table["maintenance"] = [this](const MessagePtr& m) {
        if (auto* lifecycle = LifecycleLink::forMove("maintenance")) lifecycle->gotoMaintenanceMode();
        emit("serverMaintenance", *m);
    };
    table["migrate_user"] = [this](const MessagePtr& m) { onMigrateUser(*m); };
    table["user"] = [this](const MessagePtr& m) { onUser(m); };

    // The handlers below copy this local lambda, as they outlive the function. They read hooks_
    // when a message arrives, so a hook set after construction is still used.
    const auto toManager = [](const std::function<void(const MessagePtr&)>& hook, const MessagePtr& m) {
        if (hook) hook(m);
        else serverLogger().debug("No manager takes", (*m)["_type"]);
    };
    table["dices"] = [this](const MessagePtr& m) {
        if (hooks_.updateDices) hooks_.updateDices(m->value("dices", Value()));
        else serverLogger().debug("No manager takes dices");
    };
    table["playercards"] = [this, toManager](const MessagePtr& m) { toManager(hooks_.updateUserCards, m); };
    table["playerdecks"] = [this, toManager](const MessagePtr& m) { toManager(hooks_.updateUserDecks, m); };
    table["queststatus"] = [this, toManager](const MessagePtr& m) { toManager(hooks_.updateQuestStatus, m); };
    table["idreplacement"] = [this](const MessagePtr& m) {
        // Replacements for object types other than cards are ignored without a log line.
        if (m->value("objecttype", "") != "card") return;
        if (hooks_.updateTemporaryCardId) hooks_.updateTemporaryCardId(m->value("tmpId", Value()), m->value("cardid", Value()));
        else serverLogger().debug("No card manager takes idreplacement");
    };

    // Message types that are only passed on: the left name is matched against the message's type,
    // the right one is the event emitted with the whole message. Listeners match the event names
    // exactly, so the spelling must stay in step with them.
    static const std::pair<const char*, const char*> events[] = {
        {"metadatamodel", "metadataModelUpdated"},
        {"basic_user_info", "basicUserInfoReceived"},
        {"enemies", "enemiesReceived"},
        {"enemy_by_piece", "cardPieceEnemyReceived"},
        {"fight_history", "fightHistoryReceived"},
        {"fightenemy", "fightenemyReceived"},
        {"league_fight", "leagueFightReceived"},
        {"fight_replay", "fightReplayReceived"},
        {"league_rules", "leagueRulesReceived"},
        {"bought_cardpiece", "boughtCardPiece"},
        {"boss_deck", "bossDeckReceived"},
        {"bossresult", "bossResultReceived"},
        {"check_levelup", "levelUpCheckReceived"},
        {"levelup", "levelup"},
        {"fuse", "fuse"},
        {"enhance", "enhance"},
        {"getshopinfo", "shopInfoReceived"},
        {"buyed_items", "boughtIngameItem"},
        {"boosters", "boostersReceived"},
        {"booster_static", "staticBoosterReceived"},
        {"booster_dynamic", "dynamicBoosterReceived"},
        {"booster_discard", "boosterDiscarded"},
        {"booster3", "boosters3Received"},
        {"booster3_open", "booster3OpenReceived"},
        {"booster3_discard", "booster3DiscardReceived"},
        {"booster3_draw", "booster3DrawCardReceived"},
        {"booster_cards", "boosterPackReceived"},
        {"card_sets", "setsReceived"},
        {"new_cards", "newCardsReceived"},
        {"cardset_reward", "cardSetRewardReceied"},
        {"promotions", "promotionsReceived"},
        {"promo_popup", "promotionPopupReceived"},
        {"promo_popup_v2", "promotionPopupv2Received"},
        {"promo_actions", "promotionActionsReceived"},
        {"leaguelist", "leagueListReceived"},
        {"league_rewards", "leagueRewardReceived"},
        {"league_info", "leagueInfoReceived"},
        {"facebook_popups", "facebookPopupsReceived"},
        {"finished_facebook_requests", "facebookFinishedRequestsReceived"},
        {"facebook_reward", "facebookRewardReceived"},
        {"facebook_request_list", "facebookRequestListReceived"},
        {"facebook_friend_queststatus", "facebookFriendStatusReceived"},
        {"facebook_error", "facebookError"},
        {"unlock_game_feature", "unlockGameFeature"},
        {"client_state_store", "clientStateStoreReceived"},
        {"achievements", "achievementsUnlocked"},
        {"leaderboard_score", "leaderboardScoreUpdated"},
        {"leaderboard", "leaderboardEntriesReceived"},
        {"loa", "loaReceived"},
        {"feedback_url", "feedbackUrlReceived"},
        {"fight_simulation", "fightSimulationReceived"},
        {"debugLoaDefinition", "debugLoaLayoutReceived"},
        {"debugLoaDefinitionList", "debugLoaDefinitionListReceived"},
        {"cheat_code", "cheatCodeReplyReceived"},
    };
    for (const auto& [type, event] : events) {
        table[type] = [this, name = std::string(event)](const MessagePtr& m) { emit(name, *m); };
    }
    // Known types that need no action get an empty handler; without an entry, handleMessage would
    // log each of them as unknown.
    for (const char* ignored : {"metadata", "success", "fbrequest"}) table[ignored] = [](const MessagePtr&) {};
}

std::string getServerId() { return ServerInterface::getInstance().getUrl(); }

}  // namespace server
