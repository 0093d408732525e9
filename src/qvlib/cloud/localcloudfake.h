// A simulated device cloud for the developer: the operations of the icloud bridge over fixed test
// accounts, each with its own key-value store kept for the life of the process. The setting
// "fakecloudaccount" names the active account (the first one when it names none of them). The
// icloud bridge answers with it when the extension is missing and `_FAKECLOUD` is set.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "qvlib/native/icloud.h"

namespace qvlib::cloud {

// `_FAKECLOUD`: read by the icloud bridge when it first loads.
void setFakeCloud(bool set);
bool fakeCloud();

class LocalCloudFake : public native::ICloud {
public:
    static constexpr const char* accountSetting = "fakecloudaccount";
    static constexpr std::array<const char*, 3> testAccounts = {"fakecloud.tester1", "fakecloud.tester2",
                                                                 "fakecloud.tester3"};

    bool isFrameworkAvailable() override { return true; }
    bool isICloudAvailable() override { return true; }
    std::optional<std::string> getAccount() override { return activeAccount(); }
    bool synchronize() override { return true; }
    void setValue(const std::string& key, const Value& value) override { store()[key] = value; }
    Value getValue(const std::string& key) override;
    Value getAllValues() override;
    void removeValue(const std::string& key) override { store().erase(key); }
    void excludeFromiCloudBackup(const std::string&) override {}

private:
    static std::string activeAccount();
    std::map<std::string, Value>& store() { return stores_[activeAccount()]; }

    std::map<std::string, std::map<std::string, Value>> stores_;
};

}  // namespace qvlib::cloud
