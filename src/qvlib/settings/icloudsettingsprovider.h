// A settings provider over the device cloud's key-value store; values keep their kinds. Without a
// device cloud the factory hands out a database provider instead.
#pragma once

#include <memory>
#include <string>

#include "qvlib/settings/settingsprovider.h"

namespace qvlib::settings {

// What the provider needs of the device cloud's key-value bridge.
class DeviceCloudStore {
public:
    virtual ~DeviceCloudStore() = default;
    virtual bool isFrameworkAvailable() const = 0;
    virtual void synchronize() = 0;
    virtual Value getAllValues() const = 0;
    virtual void removeValue(const std::string& key) = 0;
    virtual void setValue(const std::string& key, const Value& value) = 0;
};

class ICloudSettingsProvider : public SettingsProvider {
public:
    explicit ICloudSettingsProvider(std::shared_ptr<DeviceCloudStore> store) : store_(std::move(store)) {}

    void fetch(const Value& hints) override;
    void deleteKey(const std::string& key) override { store_->removeValue(key); }
    void saveKey(const std::string& key, const Value& value) override { store_->setValue(key, value); }
    void save(const Value& settings) override;

private:
    std::shared_ptr<DeviceCloudStore> store_;
};

// The device-cloud provider when the store is there and available; otherwise, with a warning, a
// database provider.
std::shared_ptr<SettingsProvider> createICloudSettingsProvider(std::shared_ptr<DeviceCloudStore> store);

}  // namespace qvlib::settings
