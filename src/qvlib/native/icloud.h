// Bridge of the "icloud" key/value cloud extension.
#pragma once

#include <optional>
#include <string>

#include "qvlib/value.h"

namespace qvlib::native {

class ICloud {
public:
    virtual ~ICloud() = default;
    virtual bool isFrameworkAvailable() = 0;
    virtual bool isICloudAvailable() = 0;
    virtual std::optional<std::string> getAccount() = 0;
    virtual bool synchronize() = 0;
    virtual void setValue(const std::string& key, const Value& value) = 0;
    virtual Value getValue(const std::string& key) = 0;
    virtual Value getAllValues() = 0;
    virtual void removeValue(const std::string& key) = 0;
    // Keeps a file of the documents directory out of the device backup.
    virtual void excludeFromiCloudBackup(const std::string& fileName) = 0;
};

ICloud& icloud();

}  // namespace qvlib::native
