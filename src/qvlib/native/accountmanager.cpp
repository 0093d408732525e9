#include "qvlib/native/accountmanager.h"

#include <algorithm>

#include "platform/json/json.h"
#include "platform/runtime/runtime.h"
#include "platform/singleton.h"
#include "platform/storage/storage.h"
#include "qvlib/eventlistener.h"
#include "qvlib/logging/logger.h"
#include "qvlib/native/appevents.h"
#include "qvlib/native/bridge.h"
#include "qvlib/native/icloud.h"
#include "qvlib/settings/settingsmanager.h"

namespace qvlib::native {

namespace {

using AccountManagerSlot = platform::Singleton<AccountManager>;
using platform::storage::ProtectedStorage;
using settings::SettingsManager;

constexpr const char* entryPrefix = "accountmanager.user.";
constexpr const char* passwordSuffix = ".password";
// The protected-storage entry listing the password keys kept there, since that store cannot
// list its keys.
constexpr const char* passwordIndexKey = "accountmanager.passwordkeys";

bool isPasswordKey(const std::string& key) {
    return key.size() > std::string(entryPrefix).size() + std::string(passwordSuffix).size() - 1 &&
           key.starts_with(entryPrefix) && key.ends_with(passwordSuffix);
}

// A settings key pattern that matches exactly `key` (every character quoted).
std::string literalPattern(const std::string& key) {
    std::string pattern;
    for (char c : key) {
        pattern += '%';
        pattern += c;
    }
    return pattern;
}

std::optional<std::string> textOf(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

Value valueOf(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

// The settings variant: the entries in the settings store, the passwords in protected storage.
class SettingsAccountStore : public AccountStore {
public:
    SettingsAccountStore() { SettingsManager::getInstance().loadSettings(); }

    std::optional<std::string> get(const std::string& key) override {
        if (isPasswordKey(key)) {
            if (auto secret = ProtectedStorage::getInstance().get(key)) return secret;
        }
        return textOf(SettingsManager::getInstance().getValue(key));
    }

    Value getAll() override {
        Value all = Value::object();
        for (const auto& [key, setting] : SettingsManager::getInstance().getAllSettings()) all[key] = setting.value;
        for (const auto& key : index()) all[key] = "";
        return all;
    }

    void set(const std::string& key, const std::string& value) override {
        if (!isPasswordKey(key)) {
            SettingsManager::getInstance().setValue(key, value);
            return;
        }
        if (!ProtectedStorage::getInstance().set(key, value)) {
            // The plain value an older client left stays until the secret is kept safely.
            logging::getLogger("ACCOUNT").error("AccountManager: protected storage did not take the password of an account");
            return;
        }
        auto keys = index();
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
            writeIndex(keys);
        }
        SettingsManager::getInstance().deleteValue(literalPattern(key));
    }

    void remove(const std::string& key) override {
        if (isPasswordKey(key)) {
            ProtectedStorage::getInstance().remove(key);
            auto keys = index();
            keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
            writeIndex(keys);
        }
        SettingsManager::getInstance().deleteValue(literalPattern(key));
    }

    void save() override { SettingsManager::getInstance().saveSettings(); }

private:
    static std::vector<std::string> index() {
        std::vector<std::string> keys;
        const auto stored = ProtectedStorage::getInstance().get(passwordIndexKey);
        if (!stored) return keys;
        const auto parsed = platform::json::parse(*stored);
        if (!parsed || !parsed.value->is_array()) return keys;
        for (const Value& key : *parsed.value) {
            if (key.is_string()) keys.push_back(key.get<std::string>());
        }
        return keys;
    }
    static void writeIndex(const std::vector<std::string>& keys) {
        ProtectedStorage::getInstance().set(passwordIndexKey, Value(keys).dump());
    }
};

// The device-cloud variant: the whole account map is the cloud record "accountmanager".
class CloudAccountStore : public AccountStore, public EventListener {
public:
    explicit CloudAccountStore(ICloud& cloud) : cloud_(cloud) {
        setHandler("icloudHandler", [](EventDispatcher&, const Value& event) {
            if (event.value("type", Value()) == "storeInitialized")
                AppEvents::getInstance().emit("accountmanager", {{"name", "accountmanager"}, {"type", "accountsChanged"}});
        });
        subscribeTo(AppEvents::getInstance(), "icloud");
    }
    ~CloudAccountStore() override { unsubscribeFrom(AppEvents::getInstance(), "icloud"); }

    std::optional<std::string> get(const std::string& key) override {
        const Value all = getAll();
        return textOf(all.value(key, Value()));
    }
    Value getAll() override { return accounts().value_or(Value::object()); }
    void set(const std::string& key, const std::string& value) override {
        auto all = accounts();
        if (!all) return;
        (*all)[key] = value;
        cloud_.setValue(AccountManager::cloudRecord, *all);
    }
    void remove(const std::string& key) override {
        auto all = accounts();
        if (!all) return;
        all->erase(key);
        cloud_.setValue(AccountManager::cloudRecord, *all);
    }
    void save() override { cloud_.synchronize(); }

private:
    // The account map; an absent one is created empty. A value of another kind under the map's
    // name is not ours to overwrite: it is left as it is and no account is read or written.
    std::optional<Value> accounts() {
        Value all = cloud_.getValue(AccountManager::cloudRecord);
        if (all.is_object()) return all;
        if (!all.is_null()) {
            logging::getLogger("ACCOUNT").error("AccountManager: the cloud value", AccountManager::cloudRecord,
                                                "is no record; it is left as it is");
            return std::nullopt;
        }
        all = Value::object();
        cloud_.setValue(AccountManager::cloudRecord, all);
        return all;
    }

    ICloud& cloud_;
};

std::unique_ptr<AccountStore> makeStore() {
    const auto& platformName = platform::runtime::Runtime::getInstance().system().platformName;
    if (platformName == "iPhone OS" && icloud().isFrameworkAvailable()) return std::make_unique<CloudAccountStore>(icloud());
    return std::make_unique<SettingsAccountStore>();
}

}  // namespace

std::shared_ptr<AccountExtension> accountmanager() {
    using Held = std::shared_ptr<AccountExtension>;
    auto& slot = BridgeCache::slot("accountmanager");
    if (!slot) {
        slot = std::make_shared<Held>(
            std::dynamic_pointer_cast<AccountExtension>(platform::native::Extensions::getInstance().load("accountmanager")));
    }
    return *std::static_pointer_cast<Held>(slot);
}

AccountManager& AccountManager::getInstance() {
    return AccountManagerSlot::get([] { return new AccountManager(); });
}

void AccountManager::resetForTests() { AccountManagerSlot::reset(); }

std::string AccountManager::passwordKey(const std::string& user) { return entryPrefix + user + passwordSuffix; }
std::string AccountManager::typeKey(const std::string& user) { return entryPrefix + user + ".type"; }

AccountManager::AccountManager()
    : store_(makeStore()),
      extension_(accountmanager()) {
    auto& settings = SettingsManager::getInstance();
    user_ = textOf(settings.getValue(userKey));
    if (const auto mode = textOf(settings.getValue(modeKey)); mode == Mode::DEFAULT || mode == Mode::GOOGLE) {
        mode_ = *mode;
    } else {
        const bool android = platform::runtime::Runtime::getInstance().system().platformName == "Android";
        mode_ = android ? Mode::GOOGLE : Mode::DEFAULT;
        settings.setValue(modeKey, mode_);
        settings.saveSettings();
    }
}

void AccountManager::setMode(const std::string& mode) {
    if (mode != Mode::DEFAULT && mode != Mode::GOOGLE) {
        logging::log().err("AccountManager", "invalid mode", mode);
        return;
    }
    mode_ = mode;
    auto& settings = SettingsManager::getInstance();
    settings.setValue(modeKey, mode_);
    settings.saveSettings();
}

bool AccountManager::extensionAvailable() const { return extension_ && extension_->isFrameworkAvailable(); }

void AccountManager::login(const Value& user, const Value& params, bool isRetry) {
    std::optional<std::string> who;
    if (user.is_string()) who = user.get<std::string>();
    else if (user != true) who = user_;

    const auto retry = [this, params](const std::optional<std::string>& registered) {
        login(registered ? Value(*registered) : Value(true), params, true);
    };
    if (!who) {
        if (isRetry) loginFailed(std::nullopt, params);
        else registerUser(std::nullopt, std::nullopt, retry, params);
        return;
    }
    const auto password = store_->get(passwordKey(*who));
    const auto type = store_->get(typeKey(*who));
    if (password && type) {
        user_ = who;
        auto& settings = SettingsManager::getInstance();
        settings.setValue(userKey, *who);
        settings.saveSettings();
        emit(Event::LOGIN, {{"user", *who}, {"password", *password}, {"type", *type}, {"params", params}});
        return;
    }
    if (isRetry) loginFailed(who, params);
    else registerUser(who, std::nullopt, retry, params);
}

void AccountManager::loginFailed(const std::optional<std::string>& user, const Value& params) {
    logging::log().err("AccountManager: login failed");
    Value data = {{"user", valueOf(user)}, {"params", params}};
    if (user) {
        data["password"] = valueOf(store_->get(passwordKey(*user)));
        data["type"] = valueOf(store_->get(typeKey(*user)));
    }
    emit("loginFailed", data);
}

void AccountManager::registerUser(const std::optional<std::string>& user, const std::optional<std::string>& password,
                                  UserCallback onRegistered, const Value& params) {
    if (user && password) {
        store(*user, *password, mode_, onRegistered);
        return;
    }
    if (mode_ == Mode::GOOGLE && extensionAvailable()) {
        extension_->getUserToken(
            user, lifetime_.guard([this, onRegistered, params](const std::optional<std::string>& returned,
                                                              const std::optional<std::string>& token) {
                tokenReceived(returned, token, onRegistered, params);
            }));
        return;
    }
    askListener(user, mode_, std::move(onRegistered), params);
}

void AccountManager::tokenReceived(const std::optional<std::string>& user, const std::optional<std::string>& token,
                                   const UserCallback& onRegistered, const Value& params) {
    if (user && token) {
        store(*user, *token, Mode::GOOGLE, onRegistered);
        return;
    }
    emit(Event::REGISTER_FAILED, {{"user", valueOf(user)}});
    logging::getLogger("ACCOUNT").warn("AccountManager: no Google token; this registration goes on as a local one");
    askListener(user, Mode::DEFAULT, onRegistered, params);
}

void AccountManager::askListener(const std::optional<std::string>& user, const std::string& type,
                                 UserCallback onRegistered, const Value& params) {
    const std::int64_t callback = nextCallback_++;
    pending_[callback] = {type, std::move(onRegistered), params};
    emit(Event::REGISTER, {{"user", valueOf(user)}, {"type", type}, {"callback", callback}, {"params", params}});
}

void AccountManager::answerRegister(std::int64_t callback, const std::optional<std::string>& user,
                                    const std::optional<std::string>& password) {
    const auto it = pending_.find(callback);
    if (it == pending_.end()) return;
    const PendingRegistration pending = std::move(it->second);
    pending_.erase(it);
    if (!user || !password) {
        emit(Event::REGISTER_FAILED, {{"user", valueOf(user)}});
        return;
    }
    store(*user, *password, pending.type, pending.onRegistered);
}

void AccountManager::store(const std::string& user, const std::string& password, const std::string& type,
                           const UserCallback& onRegistered) {
    store_->set(passwordKey(user), password);
    store_->set(typeKey(user), type);
    store_->save();
    if (onRegistered) onRegistered(user);
}

void AccountManager::reset(const std::optional<std::string>& user, UserCallback onReset) {
    user_ = user;
    if (!user) {
        if (onReset) onReset(std::nullopt);
        return;
    }
    const auto password = store_->get(passwordKey(*user));
    const auto type = store_->get(typeKey(*user));
    store_->remove(passwordKey(*user));
    store_->remove(typeKey(*user));
    store_->save();
    if (password && type == Mode::GOOGLE && extensionAvailable()) {
        extension_->invalidateUserToken(*password, lifetime_.guard([user, onReset] {
            if (onReset) onReset(user);
        }));
        return;
    }
    if (onReset) onReset(user);
}

void AccountManager::resetState() {
    auto& settings = SettingsManager::getInstance();
    settings.deleteValue(literalPattern(userKey));
    settings.deleteValue(literalPattern(modeKey));
    settings.saveSettings();
}

std::vector<std::string> AccountManager::getRegisteredUsers() {
    std::vector<std::string> users;
    const std::size_t prefix = std::string(entryPrefix).size();
    const std::size_t suffix = std::string(passwordSuffix).size();
    const Value all = store_->getAll();
    for (const auto& [key, value] : all.items()) {
        if (!isPasswordKey(key)) continue;
        std::string user = key.substr(prefix, key.size() - prefix - suffix);
        if (std::find(users.begin(), users.end(), user) == users.end()) users.push_back(std::move(user));
    }
    return users;
}

}  // namespace qvlib::native
