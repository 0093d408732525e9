/*
 * Moves the backend client between staging backends while keeping a separate account for each. A
 * button press runs `chooseBackend`, which lets `switchAccount` store the account in use, change
 * the address and restore or drop the credentials, and then resets the game's managers. Accounts
 * are filed by backend name, so the name chosen last is kept in the settings as well, next to the
 * client's own address. The order inside `switchAccount` matters: save, load, switch, then set the
 * user.
 */
#include "ui/screens/test/serverselection_screen.h"

#include "factory/uifactory2.h"
#include "game/lifecyclemanager.h"
#include "game/promotionmanager.h"
#include "platform/storage/storage.h"
#include "qvlib/settings/settingsmanager.h"
#include "qvlib/valuefields.h"
#include "server/server.h"
#include "ui/common/backbuttonmanager.h"
#include "ui/common/nav_controllerv3.h"
#include "ui/screens/test/userinfo_content.h"
#include "util/debug/stagingserver.h"

namespace ui::screens::test {

namespace {

using pellux::widgets::WidgetOptions;
using qvlib::settings::SettingsManager;

// The settings key as a deletion pattern: its pattern characters quoted.
std::string exactPattern(const std::string& key) {
    // Puts a '%' before '.', '*' and '%': "server.debug.name" becomes "server%.debug%.name".
    std::string pattern;
    for (char c : key) {
        if (c == '.' || c == '*' || c == '%') pattern += '%';
        pattern += c;
    }
    return pattern;
}

// An empty string counts as no value, so callers need to test for absence only.
std::optional<std::string> textSetting(const std::string& key) {
    const Value value = SettingsManager::getInstance().getValue(key);
    if (!value.is_string() || value.get<std::string>().empty()) return std::nullopt;
    return value.get<std::string>();
}

// No value means delete, so an old entry does not outlive the account it came from. The change is
// not saved here; callers do that with `saveSettings`.
void writeSetting(const std::string& key, const std::optional<std::string>& value) {
    auto& settings = SettingsManager::getInstance();
    if (value) settings.setValue(key, *value);
    else settings.deleteValue(exactPattern(key));
}

// The name of the entry chosen last, kept beside "server.debug.url": entries may share one
// address, and the address alone would file the account of each of them under the first.
constexpr const char* chosenNameKey = "server.debug.name";

// The entry the backend client is on: the one chosen last while the client is still on its
// address, else the first entry with the client's address.
std::optional<std::string> currentBackendName(const std::string& url) {
    namespace staging = util::debug::stagingserver;
    // The remembered name counts only while its address is still the client's. If entries A and B
    // share an address and B was chosen last, this gives B, where the lookup by address could give
    // A.
    const auto chosen = textSetting(chosenNameKey);
    if (chosen && staging::getServerURLByName(*chosen) == url) return chosen;
    return staging::getServerNameFromURL(url);
}

}  // namespace

// A partly stored account is treated as none, because the login needs the three values together.
bool DebugAccount::complete() const {
    return userId && !userId->empty() && password && !password->empty() && userName && !userName->empty();
}

// For a backend named "beta", the user id is kept under "server.debug-store.beta.userid". Changing
// this form cuts off the accounts already stored.
std::string debugStoreKey(const std::string& backendName, const std::string& field) {
    return "server.debug-store." + backendName + "." + field;
}

void saveDebugAccount(const std::string& backendName, const DebugAccount& account) {
    writeSetting(debugStoreKey(backendName, "userid"), account.userId);
    writeSetting(debugStoreKey(backendName, "username"), account.userName);
    auto& secrets = platform::storage::ProtectedStorage::getInstance();
    const std::string passwordKey = debugStoreKey(backendName, "password");
    if (account.password) secrets.set(passwordKey, *account.password);
    else secrets.remove(passwordKey);
    // A password kept in the settings store by an older build leaves it once protected storage has its own.
    writeSetting(passwordKey, std::nullopt);
    // One save at the end covers the id, the name and the removal of the old password entry.
    SettingsManager::getInstance().saveSettings();
}

DebugAccount loadDebugAccount(const std::string& backendName) {
    const std::string passwordKey = debugStoreKey(backendName, "password");
    auto password = platform::storage::ProtectedStorage::getInstance().get(passwordKey);
    // Reached when protected storage has no password or an empty one. The value found is not moved
    // here; the next `saveDebugAccount` for this backend does that.
    if (!password || password->empty()) password = textSetting(passwordKey);
    return {.userId = textSetting(debugStoreKey(backendName, "userid")),
            .password = password,
            .userName = textSetting(debugStoreKey(backendName, "username"))};
}

bool switchAccount(const Value& entry) {
    auto& backend = server::ServerInterface::getInstance();
    // Runs before the entry is checked, so the current account is stored even if the switch is
    // then refused. With an address that matches no known backend there is no name to file it
    // under, and nothing is saved.
    if (const auto current = currentBackendName(backend.getUrl())) {
        saveDebugAccount(*current, {.userId = backend.getUserId(),
                                    .password = backend.getPassword(),
                                    .userName = backend.getUserName()});
    }
    const Value& name = qvlib::member(entry, "name");
    const Value& url = qvlib::member(entry, "server_url");
    if (!name.is_string() || !url.is_string()) return false;
    // Read after the save above, so choosing the current backend again finds the account just
    // stored.
    const DebugAccount chosen = loadDebugAccount(name.get<std::string>());
    if (!backend.setDebugServer(url.get<std::string>())) return false;
    // Written only once the client has accepted the address; a refused entry leaves the remembered
    // name as it was.
    writeSetting(chosenNameKey, name.get<std::string>());
    SettingsManager::getInstance().saveSettings();
    if (chosen.complete()) {
        backend.debugOverwriteUser(
            {{"userId", *chosen.userId}, {"password", *chosen.password}, {"userName", *chosen.userName}});
    } else {
        // The active account belongs to the backend left behind: the chosen one registers its own.
        backend.deleteUser();
    }
    return true;
}

void chooseBackend(const Value& entry) {
    // A refused entry must not reset anything, as the game is then still on its old backend.
    if (!switchAccount(entry)) return;
    game::PromotionManager::getInstance().reset();
    common::NavControllerV3::getInstance().reset();
    game::LifecycleManager::getInstance().reset();
}

std::shared_ptr<ServerSelectionScreen> ServerSelectionScreen::create() {
    auto screen = std::make_shared<ServerSelectionScreen>();
    screen->build();
    return screen;
}

void ServerSelectionScreen::build() {
    const auto content = createUserInfoContent(getView());

    // Counts from 1 to pick the layout: the first entry uses "userinfo.serverBtn1", the second
    // "userinfo.serverBtn2". A longer server list therefore needs further layouts of that name.
    int position = 0;
    for (const Value& entry : util::debug::stagingserver::getServerList()) {
        ++position;
        WidgetOptions options;
        options.parent = content;
        options.data = {{"layout", "userinfo.serverBtn" + std::to_string(position)},
                        {"txt", qvlib::member(entry, "name")},
                        {"fitText", true}};
        // The entry is captured by copy, since the press comes long after the loop's reference has
        // ended.
        options.cb = [entry](WidgetOptions&) { chooseBackend(entry); };
        factory::uifactory2::createLongOvalButton(options);
    }
}

void ServerSelectionScreen::enter() {
    // Pushes one back-key function, which `exit` pops again; the two calls must stay paired to
    // keep the functions below in place.
    common::BackButtonManager::getInstance().pushCustomFn([] { common::NavControllerV3::getInstance().popScreen(); });
}

void ServerSelectionScreen::exit() { common::BackButtonManager::getInstance().popFn(); }

}  // namespace ui::screens::test
