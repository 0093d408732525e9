/*
 * Serves cloud reads from in-memory maps, one per test account, and holds the process-wide switch
 * for the fake. The account is worked out anew on each access, so a changed setting switches to
 * another store at once.
 */
#include "qvlib/cloud/localcloudfake.h"

#include <algorithm>

#include "platform/singleton.h"
#include "qvlib/settings/settingsmanager.h"

namespace qvlib::cloud {

namespace {
struct FakeCloudFlag {
    bool set = false;
};
}  // namespace

void setFakeCloud(bool set) { platform::Singleton<FakeCloudFlag>::get().set = set; }
bool fakeCloud() { return platform::Singleton<FakeCloudFlag>::get().set; }

std::string LocalCloudFake::activeAccount() {
    const Value chosen = settings::SettingsManager::getInstance().getValue(accountSetting);
    if (chosen.is_string()) {
        const std::string name = chosen.get<std::string>();
        // A stored name counts only if it is one of the test accounts.
        if (std::find(testAccounts.begin(), testAccounts.end(), name) != testAccounts.end()) return name;
    }
    return testAccounts.front();
}

Value LocalCloudFake::getValue(const std::string& key) {
    const auto& values = store();
    const auto found = values.find(key);
    // An unknown key gives a null Value.
    return found == values.end() ? Value() : found->second;
}

Value LocalCloudFake::getAllValues() {
    Value all = Value::object();
    for (const auto& [key, value] : store()) all[key] = value;
    return all;
}

}  // namespace qvlib::cloud
